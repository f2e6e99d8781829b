#include "tools/ro400ctl/unit_log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ro400::ctl {

namespace {

bool writeAll(int fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A new file's name is on the disk only once its folder is.
void syncFolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

UnitLog::~UnitLog()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Outcome UnitLog::failure(const std::string& what)
{
    return Outcome::failure(kExitUsage, "log " + path_ + ": " + what + ": " + std::strerror(errno));
}

Outcome UnitLog::open(const std::string& path)
{
    path_ = path;
    const bool existed = ::access(path.c_str(), F_OK) == 0;
    fd_ = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        return failure("cannot open it");
    if (!existed)
        syncFolderOf(path);
    // A last line cut short (the machine stopped while writing it) must not
    // swallow the next record.
    struct stat st {};
    char last = '\n';
    if (::fstat(fd_, &st) == 0 && st.st_size > 0 && ::pread(fd_, &last, 1, st.st_size - 1) == 1
        && last != '\n' && !writeAll(fd_, "\n"))
        return failure("cannot write it");
    return Outcome::success();
}

Outcome UnitLog::append(const json::Object& record)
{
    std::lock_guard lock(mutex_);
    const std::string line = std::string(lineCut_ ? "\n" : "")
                             + json::compactText(record)
                             + '\n';
    // Whole or absent: one write, and a record that did not reach the disk
    // whole (a full disk cuts it) is cut off again, so no reader meets half
    // a record and the next one starts on a line of its own.
    struct stat before {};
    if (::fstat(fd_, &before) != 0)
        return failure("cannot write it");
    errno = 0;
    const ssize_t written = ::write(fd_, line.data(), line.size());
    const char* step = written == static_cast<ssize_t>(line.size()) ? nullptr : "cannot write it";
    if (!step && ::fsync(fd_) != 0)
        step = "cannot write it to the disk";
    if (!step) {
        lineCut_ = false;
        return Outcome::success();
    }
    if (written >= 0 && errno == 0)
        errno = ENOSPC;  // a short write names no error of its own
    const int error = errno;
    // Cannot be cut off: the next record starts on a line of its own.
    lineCut_ = ::ftruncate(fd_, before.st_size) != 0;
    errno = error;
    return failure(step);
}

}  // namespace ro400::ctl
