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

// The highest COM number --port takes: 20 on Linux, as the window numbers
// the machine's ports; 256 on Windows, which numbers them itself.
extern const int kHighestComOption;

// "COM3" (any case, 1 to kHighestComOption) opens what the numbering gives
// it (the ports found, then --map); anything else is a device path. No
// value for a COM number outside that range.
std::optional<std::string> resolvePort(const std::string& value, const std::vector<ComPort>& ports);

// The ports as numbered for COM1..COM20; looks at the machine only when asked.
std::vector<ComPort> numberedPorts(const CtlOptions& options);

// The device a --port value opens; the machine's ports are numbered only for
// a COM name. A usage error for a COM number outside 1 to 20.
Outcome portDevice(const CtlOptions& options, const std::string& port, std::string& device);

// What a user may do about a port that refused them (see serial/port_facts.h).
using PortAccess = exchange::PortAccess;
PortAccess portAccess(const std::string& devicePath);

// The permission message: the adduser advice only where joining the group
// would help.
std::string permissionMessage(const std::string& devicePath, const PortAccess& access);

// The message for the technician, with what to do about it: the English
// side of the port-trouble table.
std::string portTroubleMessage(const exchange::OpenResult& result, const std::string& devicePath);

}  // namespace ro400::ctl
