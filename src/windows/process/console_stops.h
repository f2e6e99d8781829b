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

// Installs the handler for every console stop. Windows ends the program
// as soon as the handler of a closed console, a logoff or a shutdown
// returns (5 s after the event at the latest): for these the handler then
// waits, so that the program ends first, by itself, with its own exit
// status and its ports and files left as it found them.
void handleConsoleStops(void (*handler)(ConsoleStop));

}  // namespace ro400::process
