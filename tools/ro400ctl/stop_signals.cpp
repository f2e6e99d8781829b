/*
 * Records the first stop signal and raises the shared stop flag from a handler that
 * catchStopSignals installs. Worker threads call blockStopSignalsInThisThread so the signals go to
 * a thread that has not blocked them.
 */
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
    // The exchange succeeds only while firstSignal is still 0. After SIGINT and then SIGTERM,
    // stopSignal() still returns SIGINT.
    firstSignal.compare_exchange_strong(none, signal);
    stopFlag.store(true);
}

}  // namespace

void catchStopSignals() { process::handleStopSignals(onStopSignal); }

const std::atomic<bool>& stopSignalled() { return stopFlag; }

int stopSignal() { return firstSignal.load(); }

std::string stopSignalName(int signal)
{
    switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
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
    // This changes only the calling thread's mask. Under POSIX, threads it starts afterwards
    // inherit that mask.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace ro400::ctl
