#include "serial/port_trouble.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ro400 {

using exchange::OpenTrouble;

OpenTrouble openTroubleOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return OpenTrouble::Missing;
    case EACCES:
    case EPERM: return OpenTrouble::PermissionDenied;
    case EBUSY:                                  // opened for exclusive use
    case EWOULDBLOCK: return OpenTrouble::Held;  // locked with flock
    case ENXIO:
    case ENODEV:
    case EIO: return OpenTrouble::NoHardware;
    case ENOTTY:
    case EINVAL:
    case EISDIR: return OpenTrouble::NotATerminal;  // a folder is never a port
    default: return OpenTrouble::Other;
    }
}

OpenTrouble diagnosePort(const std::string& devicePath)
{
    struct stat st {};
    if (::stat(devicePath.c_str(), &st) != 0)
        return errno == EACCES ? OpenTrouble::PermissionDenied : OpenTrouble::Missing;
    if (!S_ISCHR(st.st_mode))
        return OpenTrouble::NotATerminal;
    // A character device may still be no terminal (/dev/null, /dev/zero):
    // ask the device itself. Non-blocking, so a modem line does not hold us.
    const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const OpenTrouble trouble = openTroubleOf(errno);
        return trouble == OpenTrouble::Other ? OpenTrouble::Held : trouble;
    }
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    // It opens as a terminal now: what failed was its lock.
    return terminal ? OpenTrouble::Held : OpenTrouble::NotATerminal;
}

}  // namespace ro400
