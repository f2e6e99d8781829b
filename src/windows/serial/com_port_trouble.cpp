#include "serial/com_port_trouble.h"

#include <windows.h>

namespace ro400::windows {

using exchange::OpenTrouble;

OpenTrouble openTroubleOfError(unsigned long error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME: return OpenTrouble::Missing;
    // A COM port is never shared: Windows refuses a second opening with
    // "access denied"; wine says that the device is busy or locked.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY: return OpenTrouble::Held;
    // The name is there, the adapter behind it is not (unplugged USB).
    case ERROR_GEN_FAILURE:
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEVICE_REMOVED: return OpenTrouble::NoHardware;
    // It opened, but refuses the comm calls: no serial port.
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_HANDLE:
    case ERROR_INVALID_PARAMETER: return OpenTrouble::NotATerminal;
    default: return OpenTrouble::Other;
    }
}

}  // namespace ro400::windows
