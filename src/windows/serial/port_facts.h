#pragma once
// What a message about a port that did not open names, asked of Windows:
// which program claims it. Windows has no groups that grant a COM port.

#include <string>

#include "exchange/transport.h"

namespace ro400 {

// Nothing to join on Windows: the access a PermissionDenied names is empty.
exchange::PortAccess portAccess(const std::string& port);

// The process the port's claim (serial/port_lock.h) names and its program
// file's name ("ro400ctl.exe"); pid 0 when no program of ours claims it.
exchange::PortHolder portHolder(const std::string& port);

}  // namespace ro400
