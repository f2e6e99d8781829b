#pragma once
// Which device each port number COM1..COM20 of the port list opens. The
// serial ports found on the machine take their numbers by the core's one
// numbering rule (ports/com_numbering.h) in a fixed order: USB and ACM
// adapters first (by the socket they are plugged into, so an adapter in
// the same socket keeps its number), then the built-in UARTs, then other
// serial ports; the numbers left over fall back to /dev/ttyS0, /dev/ttyS1...
// that no number has yet. COMn=DEVICE from the command line places a device
// on its number. Plain C++, no toolkit.

#include <string>
#include <vector>

#include "ports/port_list.h"

namespace ro400 {

// The kind of a port by its name below /dev ("ttyUSB0") and whether it
// carries USB ids.
PortKind portKindOf(const std::string& name, bool hasUsbIds);

// COM1..COM20 in order for the ports found and the command-line mappings.
// A device that a mapping names gets no second number.
std::vector<ComPort> assignComPorts(const std::vector<PortDescription>& found, const PortMap& map);

// The device COMn opens (n from 1 to 20) in an assignment.
std::string comDevice(const std::vector<ComPort>& ports, int comNumber);

// "FT232R USB UART", "built-in serial port" or "" for a port found, in the
// language asked for; what a list shows when the port gave no description.
std::string portDescriptionText(const ComPort& port, bool english);

// The hint of a port-list item: "/dev/ttyUSB0 · FT232R USB UART · serial
// A1B2C3"; a fallback that was not found says so, a mapping names its
// option.
std::string portToolTip(const ComPort& port, bool english, const std::string& mapOption);

// The table --list-ports and "ro400ctl ports" print (ports/port_list.h).
std::string portTableText(const std::vector<ComPort>& ports, const std::string& mapOption);

}  // namespace ro400
