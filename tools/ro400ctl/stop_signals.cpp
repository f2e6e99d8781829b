#include "tools/ro400ctl/stop_signals.h"

#include <csignal>
#include <pthread.h>

namespace ro400::ctl {

namespace {

std::atomic<bool> stopFlag{false};
// Set from a signal handler: only a lock-free atomic may be.
static_assert(std::atomic<bool>::is_always_lock_free);

void onStopSignal(int) { stopFlag.store(true); }

}  // namespace

void catchStopSignals()
{
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

const std::atomic<bool>& stopSignalled() { return stopFlag; }

void blockStopSignalsInThisThread()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace ro400::ctl
