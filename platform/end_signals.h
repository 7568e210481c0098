#pragma once

namespace pantrykeep::platform {

// SIGINT, SIGQUIT, SIGTERM and SIGHUP ask the program to end: a flag, and
// a wake-up for whoever waits for input.
void installEndSignals();
bool endRequested();
// Blocks until `inputFd` has bytes or a signal arrived (a resize, say);
// false once an end is requested or the input has closed.
bool waitForInput(int inputFd);

}  // namespace pantrykeep::platform
