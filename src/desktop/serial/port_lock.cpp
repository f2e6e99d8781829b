#include "serial/port_lock.h"

#include "serial/device_identity.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ro400 {

namespace {

// The directories the toolkit's serial ports look in, in their order.
const std::string& lockDirectory()
{
    static const std::string dir = [] {
        for (const char* d : {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp",
                              "/tmp", "/var/tmp", "/var/lock/lockdev", "/run/lock"}) {
            if (::access(d, R_OK | W_OK) == 0)
                return std::string(d);
        }
        return std::string();
    }();
    return dir;
}

// Process id, program name and host, one a line: what the toolkit's lock
// files hold, so it sees a running owner and leaves the port alone.
std::string lockContent()
{
    static const std::string programAndHost = [] {
        char exe[4096];
        const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        std::string program = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string();
        program.erase(0, program.find_last_of('/') + 1);
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        return program + "\n" + host + "\n";
    }();
    return std::to_string(::getpid()) + "\n" + programAndHost;
}

// The process id a lock file names: 0 when there is no such file, -1 when
// it cannot be read or names none.
long pidInLockFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? 0 : -1;
    char text[32] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    const long pid = n > 0 ? std::strtol(text, nullptr, 10) : 0;
    return pid > 0 ? pid : -1;
}

// The lock is stale when the process it names no longer exists.
bool heldByRunningProcess(long pid)
{
    if (pid == 0)
        return false;
    if (pid < 0)
        return true;  // unreadable: leave it to its owner
    return !(::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

// Removes a lock file whose owner no longer runs. The owner of a lock
// keeps it flocked, and the file removed is the one looked at: two programs
// taking over one stale lock at once cannot remove each other's new one.
// False while it is held (or cannot be judged).
bool removeStaleLock(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;  // gone meanwhile: try again
    bool removed = false;
    struct stat opened {}, named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && !heldByRunningProcess(pidInLockFile(path))
        && ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
        removed = ::unlink(path.c_str()) == 0 || errno == ENOENT;
    ::close(fd);
    return removed;
}

// A lock file with our content under a name of its own beside path,
// flocked; -1 when it cannot be written.
int draftLock(const std::string& path, std::string& draftPath)
{
    draftPath = path + ".XXXXXX";
    const int fd = ::mkostemp(draftPath.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    ::fchmod(fd, 0644);
    ::flock(fd, LOCK_EX | LOCK_NB);
    const std::string content = lockContent();
    // No sync to disk: the lock matters only while this system runs, and a
    // sync would cost milliseconds on every exchange.
    if (::write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size())) {
        ::close(fd);
        ::unlink(draftPath.c_str());
        return -1;
    }
    return fd;
}

}  // namespace

std::string PortLock::lockFilePath(const std::string& devicePath)
{
    std::string name = devicePathResolved(devicePath);
    if (name.rfind("/dev/", 0) == 0)
        name.erase(0, 5);
    for (char& c : name)
        if (c == '/')
            c = '_';
    return lockDirectory() + "/LCK.." + name;
}

long PortLock::holderPid(const std::string& devicePath)
{
    return lockDirectory().empty() ? 0 : pidInLockFile(lockFilePath(devicePath));
}

bool PortLock::acquire(const std::string& devicePath)
{
    release();
    if (lockDirectory().empty())
        return false;
    // Named after the device the path leads to, resolved now: every
    // spelling of one port meets the same lock.
    const std::string path = lockFilePath(devicePath);
    // The lock file appears whole or not at all: written under a name of
    // its own, then linked into place, which fails for all but one of
    // several programs starting at once. A reader never finds it empty.
    std::string draftPath;
    const int fd = draftLock(path, draftPath);
    if (fd < 0)
        return false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (::link(draftPath.c_str(), path.c_str()) == 0) {
            ::unlink(draftPath.c_str());
            fd_ = fd;
            path_ = path;
            return true;
        }
        if (errno != EEXIST || !removeStaleLock(path))
            break;
    }
    ::unlink(draftPath.c_str());
    ::close(fd);
    return false;
}

void PortLock::release()
{
    if (fd_ < 0)
        return;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

}  // namespace ro400
