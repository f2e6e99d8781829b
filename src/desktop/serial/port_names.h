#pragma once
// Which device each port number COM1..COM20 of the port list opens. The
// serial ports found on the machine take their numbers by the core's one
// numbering rule (ports/com_numbering.h) in a fixed order: USB and ACM
// adapters first (by the socket they are plugged into, so an adapter in
// the same socket keeps its number), then the built-in UARTs, then other
// serial ports; the numbers left over fall back to /dev/ttyS0, /dev/ttyS1...
// that no number has yet. COMn=DEVICE from the command line places a device
// on its number. Plain C++, no toolkit.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ports/com_numbers.h"

namespace ro400 {

// The COMn=DEVICE mappings given on the command line.
class PortMap {
public:
    void map(int comNumber, std::string devicePath);
    // Takes "COMn=DEVICE" (n from 1 to 20, "COM" in any case, DEVICE not
    // empty); false, and nothing mapped, for any other text.
    bool mapFromText(const std::string& comEqualsDevice);
    const std::map<int, std::string>& overrides() const { return overrides_; }

private:
    std::map<int, std::string> overrides_;
};

enum class PortKind {
    UsbAdapter,  // ttyUSB*, or any port with USB vendor and product ids
    AcmAdapter,  // ttyACM*: USB modems and boards with a USB CDC interface
    BuiltIn,     // UARTs on the board: ttyS*, ttyAMA*, ...
    Other,       // anything else that calls itself a serial port
};

// A serial port found on the machine.
struct PortDescription {
    std::string device;  // "/dev/ttyUSB0"
    PortKind kind = PortKind::Other;
    std::string physicalPath;  // its name in /dev/serial/by-path; empty when unknown
    std::string description;   // "FT232R USB UART"; may be empty
    std::string serialNumber;  // may be empty
};

// The kind of a port by its name below /dev ("ttyUSB0") and whether it
// carries USB ids.
PortKind portKindOf(const std::string& name, bool hasUsbIds);

// What one COM number opens.
struct ComPort {
    int number = 0;                        // 1..20
    std::string device;                    // the device path it opens
    std::optional<PortDescription> found;  // the port found on the machine, if any
    bool mapped = false;                   // set by COMn=DEVICE
};

// COM1..COM20 in order for the ports found and the command-line mappings.
// A device that a mapping names gets no second number.
std::vector<ComPort> assignComPorts(const std::vector<PortDescription>& found, const PortMap& map);

// The device COMn opens (n from 1 to 20) in an assignment.
std::string comDevice(const std::vector<ComPort>& ports, int comNumber);

// Whether a port is known to be there: found on the machine or named by a
// mapping (a fallback /dev/ttySk may have no hardware behind it).
inline bool isPresent(const ComPort& port) { return port.found.has_value() || port.mapped; }

// "FT232R USB UART", "built-in serial port" or "" for a port found, in the
// language asked for; what a list shows when the port gave no description.
std::string portDescriptionText(const ComPort& port, bool english);

// The hint of a port-list item: "/dev/ttyUSB0 · FT232R USB UART · serial
// A1B2C3"; a fallback that was not found says so, a mapping names its
// option.
std::string portToolTip(const ComPort& port, bool english, const std::string& mapOption);

// The table --list-ports and "ro400ctl ports" print: COM number, device,
// description, serial number, and whether mapOption ("--port", "--map")
// set it.
std::string portTableText(const std::vector<ComPort>& ports, const std::string& mapOption);

}  // namespace ro400
