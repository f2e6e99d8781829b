#include "disk/stream_wait.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace ro400::disk {

namespace {

constexpr int kLookAgainMs = 50;

bool stopped(const std::atomic<bool>* stop) { return stop && stop->load(); }

}  // namespace

int openStreamWaiting(const char* path, StreamDirection direction, const std::atomic<bool>* stop)
{
    const int access = direction == StreamDirection::Read ? O_RDONLY : O_WRONLY;
    for (;;) {
        if (stopped(stop)) {
            errno = EINTR;
            return -1;
        }
        // For reading a FIFO opens at once; its data is waited for later.
        const int fd = ::open(path, access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        // For writing, ENXIO: a FIFO that no program reads yet.
        if (fd >= 0 || errno != ENXIO || direction == StreamDirection::Read)
            return fd;
        std::this_thread::sleep_for(std::chrono::milliseconds(kLookAgainMs));
    }
}

bool waitForStream(int fd, StreamDirection direction, const std::atomic<bool>* stop)
{
    const short event = direction == StreamDirection::Read ? POLLIN : POLLOUT;
    for (;;) {
        if (stopped(stop)) {
            errno = EINTR;
            return false;
        }
        pollfd p{fd, event, 0};
        const int ready = ::poll(&p, 1, kLookAgainMs);
        // A hang-up or error is seen by the read or write that follows.
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

}  // namespace ro400::disk
