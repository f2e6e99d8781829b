#pragma once
// The serial ports the system lists, as the port numbering takes them.

#include <vector>

#include "serial/port_names.h"

namespace ro400 {

// Looks afresh every time: an adapter plugged in a moment ago is there.
std::vector<PortDescription> presentSerialPorts();

}  // namespace ro400
