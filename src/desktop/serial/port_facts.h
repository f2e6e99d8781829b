#pragma once
// What a message about a port that did not open names, read from the
// machine: who may use the device, and which program holds it.

#include <string>

#include "exchange/transport.h"

namespace ro400 {

// The device's group and whether joining it would help this user.
exchange::PortAccess portAccess(const std::string& devicePath);

// The process the port's lock file names and its program name from /proc;
// pid 0 when there is no lock file or it names no process.
exchange::PortHolder portHolder(const std::string& devicePath);

// A failed opening with the facts its message needs.
exchange::OpenResult describedFailure(exchange::OpenTrouble trouble, const std::string& devicePath,
                                      std::string detail = {});

}  // namespace ro400
