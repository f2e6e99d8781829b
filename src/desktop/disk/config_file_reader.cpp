#include "disk/config_file_reader.h"

#include "disk/stream_wait.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ro400 {

namespace {

std::string systemError(int error) { return std::strerror(error); }

long countLineFeeds(const char* data, std::size_t size)
{
    return std::count(data, data + size, '\n');
}

}  // namespace

ConfigFileRead readConfigFile(const std::string& path, SpecialFiles special,
                              const std::atomic<bool>* stop)
{
    ConfigFileRead result;
    // Non-blocking open so a FIFO without writer cannot hang the window; a
    // stream is waited for as cat would, but a stop ends the wait.
    const bool stream = special == SpecialFiles::ReadAsStream;
    const int fd = stream ? disk::openStreamWaiting(path.c_str(), disk::StreamDirection::Read, stop)
                          : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = systemError(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = systemError(errno);
        ::close(fd);
        return result;
    }
    if (S_ISDIR(info.st_mode) || (!S_ISREG(info.st_mode) && special == SpecialFiles::Refuse)) {
        result.error = systemError(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        ::close(fd);
        return result;
    }

    // Stop at the bound or once four lines are in; the rest is never read.
    std::string data;
    long lineFeeds = 0;
    char buffer[4096];
    while (data.size() < kConfigReadBound && lineFeeds < 4) {
        const std::size_t want = std::min(sizeof buffer, kConfigReadBound - data.size());
        // A FIFO without writer reads as its end until one comes: wait first.
        if (stream && !disk::waitForStream(fd, disk::StreamDirection::Read, stop)) {
            result.error = systemError(errno);
            ::close(fd);
            return result;
        }
        const ssize_t got = ::read(fd, buffer, want);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            result.error = systemError(errno);
            ::close(fd);
            return result;
        }
        if (got == 0)
            break;
        data.append(buffer, static_cast<std::size_t>(got));
        lineFeeds += countLineFeeds(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);

    result.ok = true;
    result.bytesRead = data.size();
    result.lines = splitConfigLines(data);
    return result;
}

}  // namespace ro400
