#pragma once
// Ctrl-C (SIGINT) and SIGTERM ask a running station to end between units.
// The handler only sets a flag; the stations read it between exchanges, so
// an exchange under way is finished and its port released.

#include <atomic>

namespace ro400::ctl {

// Installs the handler (the program does, for station only).
void catchStopSignals();

// Set once a stop signal came.
const std::atomic<bool>& stopSignalled();

// Leaves the stop signals to the other threads of the process, so that no
// serial read of this one is cut short by one.
void blockStopSignalsInThisThread();

}  // namespace ro400::ctl
