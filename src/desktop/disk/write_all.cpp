#include "disk/write_all.h"

#include <cerrno>
#include <unistd.h>

namespace ro400::disk {

int writeAll(int fd, const char* data, std::size_t size)
{
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n > 0)
            done += std::size_t(n);
        else if (n == 0)
            return EIO;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

}  // namespace ro400::disk
