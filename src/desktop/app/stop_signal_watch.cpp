/*
 * Carries stop signals from the handler to the event loop through a pipe: onStopSignal writes the
 * signal number into it, and the notifier on the read end calls signalArrived, which empties the
 * pipe and runs onStop. signalPipe is shared file-scope state, so only one watch may exist at a
 * time.
 */
#include "app/stop_signal_watch.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "process/stop_signals.h"

namespace ro400 {

namespace {

// The pipe from the handler to the event loop; a handler may only write.
int signalPipe[2] = {-1, -1};

void onStopSignal(int signal)
{
    // errno is restored because the interrupted code may be reading it.
    const int saved = errno;
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    errno = saved;
}

}  // namespace

StopSignalWatch::StopSignalWatch(std::function<void()> onStop, QObject* parent)
    : QObject(parent), onStop_(std::move(onStop))
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &StopSignalWatch::signalArrived);
    process::handleStopSignals(onStopSignal);
}

StopSignalWatch::~StopSignalWatch()
{
    process::handleStopSignals(SIG_DFL);
    notifier_.reset();
    for (int& fd : signalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void StopSignalWatch::signalArrived()
{
    char numbers[16];
    // Every signal already waiting is drained at once, and together they give one onStop.
    while (::read(signalPipe[0], numbers, sizeof numbers) > 0) {
    }
    if (onStop_)
        onStop_();
}

}  // namespace ro400
