#pragma once
// What each COM number of a port list opens, as every system describes it:
// the ports the system finds, the COMn=DEVICE mappings from the command
// line, and the table ro400ctl prints. Which device a number opens is each
// system's own (serial/port_names.h of the desktop and of Windows).

#include <functional>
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

// Windows tells only USB ports apart; the rest are Other there.
enum class PortKind {
    UsbAdapter,  // ttyUSB*, or any port with USB vendor and product ids
    AcmAdapter,  // ttyACM*: USB modems and boards with a USB CDC interface
    BuiltIn,     // UARTs on the board: ttyS*, ttyAMA*, ...
    Other,       // anything else that calls itself a serial port
};

// A serial port the system finds.
struct PortDescription {
    std::string device;  // "/dev/ttyUSB0", "COM3"
    PortKind kind = PortKind::Other;
    std::string physicalPath;  // its name in /dev/serial/by-path; empty when unknown
    std::string description;   // "FT232R USB UART"; may be empty
    std::string serialNumber;  // may be empty
};

// What one COM number opens.
struct ComPort {
    int number = 0;                        // 1..20 (Windows: a present port's above too)
    std::string device;                    // the device it opens
    std::optional<PortDescription> found;  // the port the system finds, if any
    bool mapped = false;                   // set by COMn=DEVICE
};

// Whether a port is known to be there: found by the system or named by a
// mapping (a fallback /dev/ttySk may have no hardware behind it).
inline bool isPresent(const ComPort& port) { return port.found.has_value() || port.mapped; }

// The table --list-ports and "ro400ctl ports" print: COM number, device,
// description (describe: the system's English words for a port), serial
// number, and whether mapOption ("--port", "--map") set it.
std::string portTableText(const std::vector<ComPort>& ports, const std::string& mapOption,
                          const std::function<std::string(const ComPort&)>& describe);

}  // namespace ro400
