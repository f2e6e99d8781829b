#include "serial/serial_link.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace ro400 {

namespace {

// The terminal calls directly: an exchange needs one open, one setting of the
// line, one write and one read, and every millisecond spent around them
// lengthens each Load and Send.

using Nanoseconds = long long;
constexpr Nanoseconds kMs = 1'000'000;

Nanoseconds now()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return Nanoseconds(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Waits up to `left` for the events; the revents, 0 on time-out.
short waitFor(int fd, short events, Nanoseconds left)
{
    pollfd p{fd, events, 0};
    const timespec timeout{static_cast<time_t>(left / 1'000'000'000),
                           static_cast<long>(left % 1'000'000'000)};
    const int ready = ::ppoll(&p, 1, &timeout, nullptr);
    if (ready < 0)
        return errno == EINTR ? 0 : POLLERR;
    return ready == 0 ? 0 : p.revents;
}

// Raw 9600 baud, 8 data bits, no parity, one stop bit, no flow control:
// every byte passes unchanged.
bool setLine(int fd)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return false;
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    tio.c_iflag |= IGNPAR;
    // With at least one byte asked for, an empty non-blocking read says
    // EAGAIN and only a line that went away reads as end of file.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, B9600);
    ::cfsetospeed(&tio, B9600);
    return ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

}  // namespace

SerialLink::SerialLink() = default;

SerialLink::~SerialLink() { close(); }

bool SerialLink::open(const std::string& devicePath)
{
    close();
    // Exclusive access: the lock file other programs honour, the terminal's
    // exclusive mode, and a lock on the device itself (which also holds for
    // a second name of the same device).
    if (!lock_.acquire(devicePath))
        return false;
    // Non-blocking: a line without carrier must not hold up the open.
    fd_ = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd_, TIOCEXCL) != 0
        || !setLine(fd_)) {
        close();
        return false;
    }
    // What the driver held before this opening belongs to an earlier exchange.
    ::tcflush(fd_, TCIOFLUSH);
    return true;
}

bool SerialLink::isOpen() const { return fd_ >= 0; }

void SerialLink::close()
{
    if (fd_ >= 0) {
        // The terminal stays in exclusive mode after the close while anything
        // else keeps it open; the next program must be able to open it.
        ::ioctl(fd_, TIOCNXCL);
        ::close(fd_);  // drops whatever is still queued
        fd_ = -1;
    }
    lock_.release();
}

Bytes SerialLink::exchange(const Bytes& request)
{
    write(request);
    return read();
}

void SerialLink::write(const Bytes& request)
{
    if (request.empty() || fd_ < 0)
        return;
    // Bytes queued before a request answer no request (the rest of an
    // over-long reply would lead the next read): drop the driver's input
    // queue. Nothing is held back above the driver.
    ::tcflush(fd_, TCIFLUSH);
    // The count written is not examined: a write that did not get through
    // shows up as a missing reply.
    const Nanoseconds deadline = now() + kWriteTotalMs * kMs;
    std::size_t done = 0;
    while (done < request.size()) {
        const ssize_t n = ::write(fd_, request.data() + done, request.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        const Nanoseconds left = deadline - now();
        if (left <= 0 || (waitFor(fd_, POLLOUT, left) & (POLLERR | POLLHUP | POLLNVAL)))
            return;
    }
}

Bytes SerialLink::read()
{
    Bytes reply;
    if (fd_ < 0)
        return reply;
    std::uint8_t buffer[kMaxReplyBytes];
    const Nanoseconds start = now();
    const Nanoseconds totalEnd = start + kReadTotalMs * kMs;
    Nanoseconds end = totalEnd;
    while (reply.size() < kMaxReplyBytes) {
        const ssize_t n = ::read(fd_, buffer, kMaxReplyBytes - reply.size());
        if (n > 0) {
            reply.insert(reply.end(), buffer, buffer + n);
            end = std::min(totalEnd, now() + kReadGapMs * kMs);
            continue;
        }
        // A port that went away reports at once; no need to wait for the bounds.
        if (n == 0 || (errno != EAGAIN && errno != EINTR))
            break;
        const Nanoseconds left = end - now();
        if (left <= 0)
            break;
        const short events = waitFor(fd_, POLLIN, left);
        if ((events & (POLLERR | POLLNVAL)) || ((events & POLLHUP) && !(events & POLLIN)))
            break;
    }
    return reply;
}

}  // namespace ro400
