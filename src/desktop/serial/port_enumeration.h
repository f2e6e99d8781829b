#pragma once
// The serial ports present on this machine, as the port numbering takes
// them: what the serial-port service lists, with each adapter's socket taken
// from /dev/serial/by-path.

#include <string>
#include <vector>

#include "serial/port_names.h"

namespace ro400 {

// Looks afresh every time: an adapter plugged in a moment ago is there.
std::vector<PortDescription> presentSerialPorts();

// The by-path folder read on its own: device path -> link name, for every
// link in byPathDir that leads to a device. Empty when the folder is missing
// (no adapter, or no udev).
std::vector<std::pair<std::string, std::string>> physicalPaths(const std::string& byPathDir);

}  // namespace ro400
