#include "tools/ro400ctl/stop_signals.h"

#include <csignal>
#include <pthread.h>

namespace ro400::ctl {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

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
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kStopSignals)
        sigaction(signal, &action, nullptr);
}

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
    for (const int signal : kStopSignals)
        sigaddset(&set, signal);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace ro400::ctl
