#include "disk/stream_file.h"

#include "disk/write_all.h"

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

std::optional<std::string> writeToStream(const std::string& path, std::string_view text)
{
    // A FIFO's open waits for its reader, as a shell's redirection does.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string(std::strerror(errno));
    int error = writeAll(fd, text.data(), text.size());
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0)
        return std::string(std::strerror(error));
    return std::nullopt;
}

}  // namespace ro400::disk
