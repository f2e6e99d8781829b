#include "disk/atomic_file.h"

#include "disk/write_all.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ro400::disk {

namespace {

// A link is followed, so the file it names is written and the link stays;
// also a link whose target does not exist yet (realpath gives up on it).
// No value for links that lead round in a circle.
std::optional<std::string> linkTarget(const std::string& path)
{
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st{};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        char next[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), next, sizeof next - 1);
        if (n < 0)
            return current;
        const std::string target(next, std::size_t(n));
        const auto slash = current.rfind('/');
        current = target.front() == '/' || slash == std::string::npos
                      ? target
                      : current.substr(0, slash + 1) + target;
    }
    return std::nullopt;
}

std::string systemError(int error) { return std::strerror(error); }

}  // namespace

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view text)
{
    // Written beside the target under a name of its own and renamed over it
    // only when complete and on the disk. Every short write is continued
    // until the system names its error, so a cut file is never committed.
    const std::optional<std::string> followed = linkTarget(path);
    if (!followed)
        return systemError(ELOOP);
    const std::string& target = *followed;
    std::string temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return systemError(errno);

    // The file keeps the permissions it had; a new one gets the usual ones.
    struct stat existing{};
    const mode_t umaskNow = ::umask(0);
    ::umask(umaskNow);
    const mode_t mode =
        ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : (0666 & ~umaskNow);
    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (error == 0)
        error = writeAll(fd, text.data(), text.size());
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return systemError(error);
    }
    return std::nullopt;
}

}  // namespace ro400::disk
