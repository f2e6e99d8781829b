#include "disk/write_all.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace ro400::disk {

namespace {

// How often a wait for the reader looks at the stop flag.
constexpr int kLookAgainMs = 50;
// A part that a pipe (a page free) or a terminal (room for 256 characters)
// that reports itself writable takes without blocking.
constexpr std::size_t kPartSize = 256;

}  // namespace

int writeAll(int fd, const char* data, std::size_t size)
{
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n > 0)
            done += std::size_t(n);
        else if (n == 0)
            return EIO;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

int writeAllUnlessStopped(int fd, const char* data, std::size_t size, const std::atomic<bool>* stop)
{
    if (!stop)
        return writeAll(fd, data, size);
    for (std::size_t done = 0; done < size;) {
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, kLookAgainMs);
        if (ready < 0 && errno != EINTR)
            return errno;
        if (ready <= 0) {
            if (stop->load())
                return ECANCELED;
            continue;
        }
        // A hang-up or an error is named by the write.
        const ssize_t n = ::write(fd, data + done, std::min(kPartSize, size - done));
        if (n > 0)
            done += std::size_t(n);
        else if (n == 0)
            return EIO;
        else if (errno != EINTR && errno != EAGAIN)
            return errno;
    }
    return 0;
}

}  // namespace ro400::disk
