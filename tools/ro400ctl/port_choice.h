#pragma once
// Which device --port names, and why a port could not be opened.

#include <optional>
#include <string>

#include "serial/port_names.h"

namespace ro400::ctl {

// "COM3" (any case, 1 to 20) opens what the port map gives for it,
// /dev/ttyS2 unless --map COM3=DEVICE says otherwise; anything else is a
// device path. No value for a COM number outside 1 to 20.
std::optional<std::string> resolvePort(const std::string& value, const PortMap& ports);

enum class PortTrouble {
    Missing,         // nothing at that path
    NotATerminal,    // something that is not a serial port
    PermissionDenied,
    Held,            // another program has it
};

// Looks at the device after an opening failed: existence, kind, access
// rights, lock files. Never opens the device.
PortTrouble diagnosePort(const std::string& devicePath);

// The message for the technician, with what to do about it.
std::string portTroubleMessage(PortTrouble trouble, const std::string& devicePath);

}  // namespace ro400::ctl
