#pragma once
// Which port each COM number names on Windows, as the Linux side's
// serial/port_names.h tells it for ro400ctl's ports, scan and --port: here
// the system numbers its ports itself, so COMn is simply the port Windows
// calls COMn. The list holds COM1 to COM20, as the window's port list, and
// every present port above them. COMn=DEVICE from the command line lets
// COMn open another device name (a virtual port's "\\.\CNCA0").

#include <string>
#include <vector>

#include "ports/port_list.h"

namespace ro400 {

// COM1..COM20 and every port found above them, in order of their numbers.
std::vector<ComPort> assignComPorts(const std::vector<PortDescription>& found, const PortMap& map);

// The device COMn opens.
std::string comDevice(const std::vector<ComPort>& ports, int comNumber);

// The adapter's name, or "" where the system gives none.
std::string portDescriptionText(const ComPort& port, bool english);

// The table ro400ctl ports prints (ports/port_list.h).
std::string portTableText(const std::vector<ComPort>& ports, const std::string& mapOption);

}  // namespace ro400
