// The console's stop requests as ro400ctl's stop signals on Windows, with
// the exit statuses of the Linux program: Ctrl+C and Ctrl+Break end a run
// as SIGINT (130), a closed console as SIGHUP (129), logoff and shutdown as
// SIGTERM (143).
#include "tools/ro400ctl/stop_signals.h"

#include "process/console_stops.h"

namespace ro400::ctl {

namespace {

// The Linux numbers of the signals, which the exit status carries.
constexpr int kSigHup = 1;
constexpr int kSigInt = 2;
constexpr int kSigTerm = 15;

std::atomic<bool> stopFlag{false};
std::atomic<int> firstSignal{0};
std::atomic<int> firstStop{-1};  // the ConsoleStop that came first

int signalOf(process::ConsoleStop stop)
{
    switch (stop) {
    case process::ConsoleStop::CtrlC:
    case process::ConsoleStop::CtrlBreak: return kSigInt;
    case process::ConsoleStop::Close: return kSigHup;
    case process::ConsoleStop::Logoff:
    case process::ConsoleStop::Shutdown: break;
    }
    return kSigTerm;
}

void onConsoleStop(process::ConsoleStop stop)
{
    int none = 0;
    if (firstSignal.compare_exchange_strong(none, signalOf(stop)))
        firstStop.store(static_cast<int>(stop));
    stopFlag.store(true);
}

}  // namespace

void catchStopSignals() { process::handleConsoleStops(onConsoleStop); }

const std::atomic<bool>& stopSignalled() { return stopFlag; }

int stopSignal() { return firstSignal.load(); }

// A closed pipe shows up as the write's own error on Windows.
bool outputClosed() { return false; }

std::string stopSignalName(int signal)
{
    if (signal != 0 && signal == firstSignal.load()) {
        switch (static_cast<process::ConsoleStop>(firstStop.load())) {
        case process::ConsoleStop::CtrlC: return "Ctrl+C";
        case process::ConsoleStop::CtrlBreak: return "Ctrl+Break";
        case process::ConsoleStop::Close: return "closing the console";
        case process::ConsoleStop::Logoff: return "logoff";
        case process::ConsoleStop::Shutdown: return "shutdown";
        }
    }
    return "signal " + std::to_string(signal);
}

// Console stops come on a thread of their own; no read is cut short.
void blockStopSignalsInThisThread() {}

}  // namespace ro400::ctl
