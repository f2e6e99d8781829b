#pragma once
// Ctrl-C (SIGINT), SIGTERM and SIGHUP end a run cleanly; on Windows Ctrl+C
// and Ctrl+Break (as SIGINT), a closed console (as SIGHUP), logoff and
// shutdown (as SIGTERM). The handler only notes the stop; whoever runs
// reads the note: a station between units, the other commands within the
// exchange on the line (given up, the port closed with its settings
// restored and its lock removed). posix/ and windows/ hold the two sides.

#include <atomic>
#include <string>

namespace ro400::ctl {

// Installs the handler for the three stop signals, and for SIGPIPE: output
// into a closed pipe ends the run as a stop does (the exchange under way
// given up, the port left as found), with exit status 2.
void catchStopSignals();

// Set once a stop signal came.
const std::atomic<bool>& stopSignalled();
// The stop signal that came first (its Linux number, which the exit
// status carries); 0 while none has.
int stopSignal();
// The first was output into a closed pipe (SIGPIPE): an output error, not
// a stop asked for.
bool outputClosed();
// "SIGINT", "SIGTERM", "SIGHUP", "SIGPIPE"; on Windows what the console
// said: "Ctrl+C", "Ctrl+Break", "closing the console", "logoff", "shutdown".
std::string stopSignalName(int signal);

// Leaves the stop signals to the other threads of the process, so that no
// serial read of this one is cut short by one.
void blockStopSignalsInThisThread();

}  // namespace ro400::ctl
