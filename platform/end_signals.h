#pragma once

namespace pantrykeep::platform {

// SIGINT, SIGQUIT, SIGTERM and SIGHUP ask the program to end: a flag, and
// a wake-up for whoever waits for input. SIGTSTP (Ctrl-Z) asks it to stop
// once it has handed the terminal back.
void installEndSignals();
bool endRequested();
// True once for each Ctrl-Z.
bool takeStopRequest();
// Stops the process as Ctrl-Z would have; returns once it is continued.
void stopProcess();
// Blocks until `inputFd` has bytes or a signal arrived (a resize, say);
// false once an end is requested or the input has closed.
bool waitForInput(int inputFd);

}  // namespace pantrykeep::platform
