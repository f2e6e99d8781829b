#include "tools/ro400ctl/stop_signals.h"

#include <csignal>
#include <pthread.h>

#include "process/stop_signals.h"

namespace ro400::ctl {

namespace {

std::atomic<bool> stopFlag{false};
std::atomic<int> firstSignal{0};
// Set from a signal handler: only lock-free atomics may be.
static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);

void onStopSignal(int signal)
{
    int none = 0;
    firstSignal.compare_exchange_strong(none, signal);
    stopFlag.store(true);
}

}  // namespace

void catchStopSignals()
{
    process::handleStopSignals(onStopSignal);
    // A closed pipe on standard output (| head -1) or on the trace: the
    // write fails with EPIPE instead of the signal ending the program
    // before it has closed the port and removed its lock.
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
}

const std::atomic<bool>& stopSignalled() { return stopFlag; }

int stopSignal() { return firstSignal.load(); }

bool outputClosed() { return firstSignal.load() == SIGPIPE; }

std::string stopSignalName(int signal)
{
    switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGPIPE: return "SIGPIPE";
    default: break;
    }
    return "signal " + std::to_string(signal);
}

void blockStopSignalsInThisThread()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : process::kStopSignals)
        sigaddset(&set, signal);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace ro400::ctl
