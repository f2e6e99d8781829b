#pragma once
// How a console program on Windows is asked to stop, its counterpart of the
// stop signals: Ctrl+C, Ctrl+Break, the console window closed, the user
// logging off, the machine shutting down. Windows calls the handler on a
// thread of its own; it only notes the request, and the program ends as
// it does on a stop signal.

namespace ro400::process {

enum class ConsoleStop {
    CtrlC,
    CtrlBreak,
    Close,     // the console window was closed
    Logoff,
    Shutdown,
};

// Installs the handler for every console stop.
void handleConsoleStops(void (*handler)(ConsoleStop));

// Windows ends the program as soon as the handler of a closed console, a
// logoff or a shutdown returns (and after 5 s at the latest), so for these
// the handler waits until the program says here that it has left its ports
// and files as it found them.
void programHasStopped();

}  // namespace ro400::process
