/*
 * Tells special files apart from regular ones and writes text into a special file in place.
 * Through stream_wait it waits for the reader before opening the file and again before each write.
 */
#include "disk/stream_file.h"

#include "disk/stream_wait.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ro400::disk {

bool isSpecialFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::optional<std::string> writeToStream(const std::string& path, std::string_view text,
                                         const std::atomic<bool>* stop)
{
    // A FIFO's open waits for its reader, as a shell's redirection does,
    // but a stop ends the wait.
    const int fd = openStreamWaiting(path.c_str(), StreamDirection::Write, stop);
    if (fd < 0)
        return std::string(std::strerror(errno));
    int error = 0;
    // A short write continues from done; EAGAIN or EINTR only leads to the next wait, and a failed
    // wait stops the loop with its errno.
    for (std::size_t done = 0; error == 0 && done < text.size();) {
        if (!waitForStream(fd, StreamDirection::Write, stop)) {
            error = errno;
            break;
        }
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0)
            done += std::size_t(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            error = errno;
    }
    // EINTR from close is not counted, and an earlier error is kept over a later one.
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0)
        return std::string(std::strerror(error));
    return std::nullopt;
}

}  // namespace ro400::disk
