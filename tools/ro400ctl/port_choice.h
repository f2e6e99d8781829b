#pragma once
// Which device --port names, and why a port could not be opened.

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "exchange/transport.h"
#include "serial/port_names.h"
#include "tools/ro400ctl/ctl_options.h"
#include "tools/ro400ctl/exit_status.h"

namespace ro400::ctl {

// Whether the value is a port number "COM3" (any case) rather than a path.
bool isComName(const std::string& value);

// "COM3" (any case, 1 to 20) opens what the numbering gives it (the ports
// found, then --map); anything else is a device path. No value for a COM
// number outside 1 to 20.
std::optional<std::string> resolvePort(const std::string& value, const std::vector<ComPort>& ports);

// The ports as numbered for COM1..COM20; looks at the machine only when asked.
std::vector<ComPort> numberedPorts(const CtlOptions& options);

// The device a --port value opens; the machine's ports are numbered only for
// a COM name. A usage error for a COM number outside 1 to 20.
Outcome portDevice(const CtlOptions& options, const std::string& port, std::string& device);

enum class PortTrouble {
    Missing,       // nothing at that path
    NoHardware,    // a device node without a serial port behind it
    NotATerminal,  // something that is not a serial port (/dev/null, a file)
    PermissionDenied,
    Held,  // another program has it
};

// What an opening of the port met, in ro400ctl's terms.
PortTrouble portTrouble(exchange::OpenTrouble trouble);
// Looks at the device after an opening failed (see serial/port_trouble.h).
PortTrouble diagnosePort(const std::string& devicePath);

// What a user may do about a port that refused them, from the device's
// owner, group and mode and the user's groups.
struct PortAccess {
    std::string group;             // name of the device's group ("dialout"), or its number
    bool groupMayUse = false;      // the group has read and write permission
    bool userInGroup = false;      // the user database lists the user in that group
    bool sessionHasGroup = false;  // this process already runs with the group
};
PortAccess portAccess(const std::string& devicePath);

// The permission message: the adduser advice only where joining the group
// would help.
std::string permissionMessage(const std::string& devicePath, const PortAccess& access);

// The message for the technician, with what to do about it.
std::string portTroubleMessage(PortTrouble trouble, const std::string& devicePath);

}  // namespace ro400::ctl
