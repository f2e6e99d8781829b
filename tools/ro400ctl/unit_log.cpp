/*
 * Appends unit records as JSON Lines to a file opened with O_APPEND, each written whole under a
 * mutex and fsync'd before append reports success. open notes whether the file is new, syncs its
 * folder so a new name persists, and ends a cut-short last line with a newline.
 */
#include "tools/ro400ctl/unit_log.h"

#include <QJsonDocument>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ro400::ctl {

namespace {

// Loops over short writes and retries on EINTR; a zero-byte write counts as failure, so the loop
// cannot spin.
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
    // "log.jsonl" gives ".", "/log" gives "/", "a/b.jsonl" gives "a"; failing to open or sync the
    // folder is ignored.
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
    // errno is read here, so it must still be the failing call's.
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
    // If fstat or the one-byte read fails, the file is left as it is.
    if (::fstat(fd_, &st) == 0 && st.st_size > 0 && ::pread(fd_, &last, 1, st.st_size - 1) == 1
        && last != '\n' && !writeAll(fd_, "\n"))
        return failure("cannot write it");
    return Outcome::success();
}

Outcome UnitLog::append(const QJsonObject& record)
{
    // Built before the lock is taken, so only the write and the fsync are serialized.
    const std::string line =
        QJsonDocument(record).toJson(QJsonDocument::Compact).toStdString() + '\n';
    std::lock_guard lock(mutex_);
    if (!writeAll(fd_, line))
        return failure("cannot write it");
    if (::fsync(fd_) != 0)
        return failure("cannot write it to the disk");
    return Outcome::success();
}

}  // namespace ro400::ctl
