/*
 * Installs one handler on every stop signal, and blocks or unblocks that same set in the calling
 * thread; threads started while the set is blocked inherit the block, and a signal held back is
 * delivered on release.
 */
#include "process/stop_signals.h"

#include <pthread.h>

namespace ro400::process {

void handleStopSignals(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    // With an empty mask, only the signal being handled is blocked while its handler runs.
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kStopSignals)
        sigaction(signal, &action, nullptr);
}

namespace {

sigset_t stopSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kStopSignals)
        sigaddset(&set, signal);
    return set;
}

}  // namespace

void holdStopSignals()
{
    const sigset_t set = stopSignalSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void releaseStopSignals()
{
    const sigset_t set = stopSignalSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace ro400::process
