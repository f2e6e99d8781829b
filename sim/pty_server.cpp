/*
 * Runs a SimulatedSupply behind a pseudo-terminal on a worker thread. start opens the multiplexer,
 * sets the terminal raw at 9600 baud, makes the optional link and launches serve. serve polls the
 * multiplexer and a wake pipe and feeds received bytes to the supply. Each reply goes through the
 * ReplyShaper, then sendReply and writeBytes, which may pace the output. mutex_ guards the supply,
 * the shaper and the fault options shared between the worker and callers, and changed_ wakes
 * request waiters and cuts paced sleeps short; stop, also run by the destructor, sets stopping_,
 * wakes poll and sleeps, joins, then removes the link and closes the descriptors.
 */
#include "sim/pty_server.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace ro400::sim {

using Clock = std::chrono::steady_clock;

namespace {

// A request that stops halfway is given up after this long without bytes.
constexpr int kIdleMs = 10;

Clock::duration byteTime(std::size_t count)
{
    // Scales kByteSeconds by count in double seconds before converting to the clock's ticks, so
    // three bytes take three byte times.
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(kByteSeconds * static_cast<double>(count)));
}

void closeFd(int& fd)
{
    // Resetting to -1 means a second call, such as stop after a failed start, closes nothing
    // twice.
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

}  // namespace

PtyServer::PtyServer(SimulatedSupply supply, ServerOptions options)
    : supply_(std::move(supply)), options_(std::move(options)), shaper_(options_.faults)
{
}

PtyServer::~PtyServer() { stop(); }

bool PtyServer::start(std::string* error)
{
    // The message reads errno from the failed call, so nothing may run between that call and fail.
    auto fail = [&](const char* what) {
        if (error)
            *error = std::string(what) + ": " + std::strerror(errno);
        closeFd(master_);
        closeFd(slaveKeeper_);
        return false;
    };
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0)
        return fail("posix_openpt");
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
        return fail("unlockpt");
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0)
        return fail("ptsname");
    terminalPath_ = name;
    // This is also the descriptor that the raw line settings below are applied through.
    slaveKeeper_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slaveKeeper_ < 0)
        return fail("open terminal");
    termios tio{};
    if (::tcgetattr(slaveKeeper_, &tio) != 0)
        return fail("tcgetattr");
    ::cfmakeraw(&tio);
    ::cfsetspeed(&tio, B9600);
    if (::tcsetattr(slaveKeeper_, TCSANOW, &tio) != 0)
        return fail("tcsetattr");
    // A tool that stops reading must not block the server.
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    if (::pipe2(wakePipe_, O_CLOEXEC) != 0)
        return fail("pipe");
    if (!options_.linkPath.empty()) {
        struct stat st {};
        // Only an existing symbolic link is removed; a regular file at that path stays, and
        // symlink then fails.
        if (::lstat(options_.linkPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            ::unlink(options_.linkPath.c_str());
        if (::symlink(name, options_.linkPath.c_str()) != 0)
            return fail("symlink");
    }
    // Reset so that a server started again after stop serves instead of leaving at once.
    stopping_ = false;
    thread_ = std::thread(&PtyServer::serve, this);
    return true;
}

void PtyServer::stop()
{
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex so that a sleepUnlessStopped waiter cannot test its predicate
            // and then miss the notify.
            stopping_ = true;
        }
        changed_.notify_all();
        const char wake = 1;
        // Wakes the worker out of poll, which may otherwise wait up to 200 ms; the result is
        // ignored because the join follows either way.
        [[maybe_unused]] auto n = ::write(wakePipe_[1], &wake, 1);
        thread_.join();
    }
    // master_ is open here only after a successful start, so the link is removed only when this
    // server made it.
    if (master_ >= 0 && !options_.linkPath.empty())
        ::unlink(options_.linkPath.c_str());
    closeFd(master_);
    closeFd(slaveKeeper_);
    closeFd(wakePipe_[0]);
    closeFd(wakePipe_[1]);
}

std::string PtyServer::devicePath() const
{
    return options_.linkPath.empty() ? terminalPath_ : options_.linkPath;
}

std::vector<Request> PtyServer::requests() const
{
    std::lock_guard lock(mutex_);
    return supply_.requests();
}

StoredConfig PtyServer::storedConfig() const
{
    std::lock_guard lock(mutex_);
    return supply_.config();
}

void PtyServer::setFaults(const FaultPlan& faults)
{
    std::lock_guard lock(mutex_);
    options_.faults = faults;
    shaper_.setPlan(faults);
}

bool PtyServer::waitForRequests(std::size_t n, int timeoutMs) const
{
    std::unique_lock lock(mutex_);
    // The predicate guards against spurious wake-ups; the result is false when time runs out with
    // fewer than n requests recorded.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return supply_.requests().size() >= n; });
}

bool PtyServer::sleepUnlessStopped(Clock::duration d)
{
    std::unique_lock lock(mutex_);
    // True when the full time passed, false as soon as stop is asked; a zero or negative d returns
    // at once.
    return !changed_.wait_for(lock, d, [&] { return stopping_.load(); });
}

void PtyServer::serve()
{
    Bytes buffer(256);
    Clock::time_point requestStart = Clock::now();
    // A half-received request shortens poll to kIdleMs so that a stalled request is given up
    // quickly; otherwise poll waits up to 200 ms.
    while (!stopping_) {
        bool pending;
        {
            std::lock_guard lock(mutex_);
            pending = supply_.requestPending();
        }
        pollfd fds[2] = {{master_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        const int ready = ::poll(fds, 2, pending ? kIdleMs : 200);
        if (stopping_)
            break;
        if (ready < 0 && errno != EINTR)
            break;
        // poll timed out while bytes were pending, meaning the line was quiet for kIdleMs, so the
        // supply is told and waiters see the change.
        if (ready == 0 && pending) {
            std::lock_guard lock(mutex_);
            supply_.lineIdle();
            changed_.notify_all();
            continue;
        }
        // Errors such as EINTR, a wake-pipe byte, or events other than input on the multiplexer go
        // back to the loop top, where stopping_ is checked.
        if (ready <= 0 || !(fds[0].revents & POLLIN))
            continue;
        const ssize_t n = ::read(master_, buffer.data(), buffer.size());
        // On the non-blocking multiplexer, EAGAIN or a hang-up while no tool has the terminal open
        // gives n <= 0.
        if (n <= 0)
            continue;
        // requestStart marks a request's first byte; later chunks of the same request keep it.
        if (!pending)
            requestStart = Clock::now();
        std::vector<Reply> replies;
        std::size_t requestLength = 0;
        {
            std::lock_guard lock(mutex_);
            replies = supply_.receive(Bytes(buffer.begin(), buffer.begin() + n));
            // The length of the last recorded request lets a paced reply wait for the request's
            // own transmit time.
            if (!supply_.requests().empty())
                requestLength = supply_.requests().back().bytes.size();
        }
        changed_.notify_all();
        // Replies are sent outside the lock, so paced sleeps do not block requests() or
        // waitForRequests.
        for (const Reply& reply : replies)
            sendReply(reply, requestStart, requestLength);
        // Timing restarts here, so a request that follows a reply is measured from this point.
        if (!replies.empty())
            requestStart = Clock::now();
    }
}

void PtyServer::sendReply(const Reply& reply, Clock::time_point requestStart,
                          std::size_t requestLength)
{
    std::vector<ReplyPart> parts;
    {
        std::lock_guard lock(mutex_);
        // Shaping runs under the lock because setFaults changes the shaper from other threads; an
        // empty result sends nothing.
        parts = shaper_.shape(reply, supply_);
    }
    if (parts.empty())
        return;
    // On a real line the request itself takes its time before the supply
    // can answer.
    if (options_.paced
        && !sleepUnlessStopped(requestStart + byteTime(requestLength) - Clock::now()))
        return;
    for (const ReplyPart& part : parts) {
        // pauseMs delays a part before it is written, so one reply can arrive split or late.
        if (part.pauseMs > 0 && !sleepUnlessStopped(std::chrono::milliseconds(part.pauseMs)))
            return;
        writeBytes(part.bytes);
    }
}

void PtyServer::writeBytes(const Bytes& bytes)
{
    if (!options_.paced) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                return;  // nobody reads: the rest is lost, as on a real line
            done += static_cast<std::size_t>(n);
        }
        return;
    }
    const Clock::time_point start = Clock::now();
    // Each byte waits for start plus (i + 1) byte times, counted from one fixed start so the
    // delays do not add up: byte 0 leaves after one byte time, byte 2 after three.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Byte i leaves when the bytes before it have been on the line.
        if (!sleepUnlessStopped(start + byteTime(i + 1) - Clock::now()))
            return;
        // A failed write drops that byte only; the next byte still goes at its own time.
        [[maybe_unused]] auto n = ::write(master_, &bytes[i], 1);
    }
}

}  // namespace ro400::sim
