#pragma once

// <iostream> sets up the eight standard streams and the locale at the start
// of every program it is in, from any of its files: a sixth of the screen
// program's memory, and it uses none of them. These are its declarations
// without that set-up, included first in the files that would bring it in
// (see app/sources.cmake); what uses a stream makes a StandardStreams first.
#ifdef _GLIBCXX_IOSTREAM
#error "app/standard_streams.h must come before anything that includes <iostream>"
#endif
#define _GLIBCXX_IOSTREAM 1

#include <istream>
#include <ostream>

namespace std {
extern istream cin;
extern ostream cout;
extern ostream cerr;
extern ostream clog;
}  // namespace std

namespace pantrykeep::app {

// The standard streams are set up from its first making on.
using StandardStreams = std::ios_base::Init;

}  // namespace pantrykeep::app
