#include "serial/terminal_transport.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "exchange/clock.h"
#include "serial/port_facts.h"
#include "serial/port_trouble.h"

namespace ro400 {

using exchange::OpenResult;
using exchange::OpenTrouble;

namespace {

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

OpenResult failure(OpenTrouble trouble, const std::string& devicePath, int error)
{
    return describedFailure(trouble, devicePath, error ? std::strerror(error) : std::string());
}

}  // namespace

TerminalTransport::~TerminalTransport() { close(); }

OpenResult TerminalTransport::open(const std::string& devicePath)
{
    close();
    // Exclusive access: the lock file other programs honour, the terminal's
    // exclusive mode, and a lock on the device itself (which also holds for
    // a second name of the same device).
    if (!lockHeldByCaller_ && !lock_.acquire(devicePath))
        return failure(diagnosePort(devicePath), devicePath, 0);
    // Non-blocking: a line without carrier must not hold up the open.
    fd_ = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        const int error = errno;
        close();
        return failure(openTroubleOf(error), devicePath, error);
    }
    // The settings found are read before any of ours is written.
    exclusive_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0 && ::ioctl(fd_, TIOCEXCL) == 0;
    foundSaved_ = exclusive_ && ::tcgetattr(fd_, &found_) == 0;
    if (!foundSaved_ || !setLine(fd_)) {
        const int error = errno;
        close();
        const OpenTrouble trouble = openTroubleOf(error);
        return failure(trouble == OpenTrouble::Other ? OpenTrouble::NotATerminal : trouble,
                       devicePath, error);
    }
    // What the driver held before this opening belongs to an earlier exchange.
    ::tcflush(fd_, TCIOFLUSH);
    return {};
}

void TerminalTransport::close()
{
    if (fd_ >= 0) {
        // The settings stay with the terminal after the close; the next
        // program finds them as this one did.
        if (foundSaved_)
            ::tcsetattr(fd_, TCSANOW, &found_);
        // The terminal stays in exclusive mode after the close while anything
        // else keeps it open; the next program must be able to open it. A
        // mode another program set is its own.
        if (exclusive_)
            ::ioctl(fd_, TIOCNXCL);
        ::close(fd_);  // drops whatever is still queued
        fd_ = -1;
    }
    exclusive_ = false;
    foundSaved_ = false;
    lost_ = false;
    lock_.release();
}

void TerminalTransport::write(const Bytes& bytes)
{
    if (bytes.empty() || fd_ < 0)
        return;
    // Bytes queued before a request answer no request (the rest of an
    // over-long reply would lead the next read): drop the driver's input
    // queue. Nothing is held back above the driver.
    ::tcflush(fd_, TCIFLUSH);
    // The count written is not examined: a write that did not get through
    // shows up as a missing reply.
    const exchange::SteadyClock clock;
    const exchange::Micros deadline = clock.now() + exchange::kWriteTotal;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return;
        const exchange::Micros left = deadline - clock.now();
        if (left <= 0)
            return;
        pollfd p{fd_, POLLOUT, 0};
        const timespec timeout{static_cast<time_t>(left / 1'000'000),
                               static_cast<long>(left % 1'000'000) * 1000};
        const int ready = ::ppoll(&p, 1, &timeout, nullptr);
        if ((ready < 0 && errno != EINTR)
            || (ready > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))))
            return;
    }
}

Bytes TerminalTransport::readAvailable(std::size_t max)
{
    Bytes bytes;
    if (fd_ < 0 || lost_ || max == 0)
        return bytes;
    bytes.resize(max);
    ssize_t n;
    do
        n = ::read(fd_, bytes.data(), max);
    while (n < 0 && errno == EINTR);
    // End of file or an error other than "nothing yet": the port went away.
    if (n == 0 || (n < 0 && errno != EAGAIN))
        lost_ = true;
    bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return bytes;
}

}  // namespace ro400
