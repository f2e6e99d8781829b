#pragma once
// Why a serial port could not be opened, in one place: from the error an
// opening call gave, or by looking at the device afterwards.

#include <string>

#include "exchange/transport.h"

namespace ro400 {

// The trouble an error number of open, flock or a terminal call means.
exchange::OpenTrouble openTroubleOf(int error);

// Looks at the device after an opening failed without an error number of
// its own (the lock file): existence, kind, access rights, exclusive use.
// May open it without blocking to ask whether it is a terminal; never
// writes to it and never makes it the controlling terminal.
exchange::OpenTrouble diagnosePort(const std::string& devicePath);

}  // namespace ro400
