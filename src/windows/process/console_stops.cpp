#include "process/console_stops.h"

#include <windows.h>

namespace ro400::process {

namespace {

void (*stopHandler)(ConsoleStop) = nullptr;

// Within the 5 s Windows grants a closing console.
constexpr DWORD kLongestCleanUpMs = 4500;

BOOL WINAPI onConsoleEvent(DWORD event)
{
    ConsoleStop stop;
    switch (event) {
    case CTRL_C_EVENT: stop = ConsoleStop::CtrlC; break;
    case CTRL_BREAK_EVENT: stop = ConsoleStop::CtrlBreak; break;
    case CTRL_CLOSE_EVENT: stop = ConsoleStop::Close; break;
    case CTRL_LOGOFF_EVENT: stop = ConsoleStop::Logoff; break;
    case CTRL_SHUTDOWN_EVENT: stop = ConsoleStop::Shutdown; break;
    default: return FALSE;
    }
    if (stopHandler)
        stopHandler(stop);
    // The program's own exit ends this wait with the program.
    if (stop != ConsoleStop::CtrlC && stop != ConsoleStop::CtrlBreak)
        ::Sleep(kLongestCleanUpMs);
    return TRUE;
}

}  // namespace

void handleConsoleStops(void (*handler)(ConsoleStop))
{
    stopHandler = handler;
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

}  // namespace ro400::process
