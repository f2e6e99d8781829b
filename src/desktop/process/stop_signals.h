#pragma once
// The signals that ask a program to stop (Ctrl-C, SIGTERM, a closed
// terminal), the same for the window and ro400ctl: each program decides
// what its handler does, this only says which signals and installs it.

#include <csignal>

namespace ro400::process {

inline constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Installs the handler for every stop signal (SIG_DFL gives them back to
// the system); system calls the signal interrupts are restarted.
void handleStopSignals(void (*handler)(int));

// Holds the stop signals back in this thread (and the threads it starts)
// until released: one that comes while a program starts up waits for the
// handler instead of ending the program half made. Releasing delivers a
// held one.
void holdStopSignals();
void releaseStopSignals();

}  // namespace ro400::process
