#pragma once
// Which port each COM number names on Windows, as the Linux side's
// serial/port_names.h tells it for ro400ctl's ports, scan and --port: here
// the system numbers its ports itself, so COMn is simply the port Windows
// calls COMn. The list holds COM1 to COM20, as the window's port list, and
// every present port above them. COMn=DEVICE from the command line lets
// COMn open another device name (a virtual port's "\\.\CNCA0").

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
    UsbAdapter,  // a port on USB, as Plug and Play reports it
    AcmAdapter,  // (not told apart on Windows)
    BuiltIn,     // (not told apart on Windows)
    Other,       // any other port the system lists
};

// A serial port the system lists.
struct PortDescription {
    std::string device;  // "COM3"
    PortKind kind = PortKind::Other;
    std::string physicalPath;  // (none on Windows)
    std::string description;   // "USB-SERIAL CH340"; may be empty
    std::string serialNumber;  // may be empty
};

// What one COM number opens.
struct ComPort {
    int number = 0;                        // 1..20, or a present port's above
    std::string device;                    // the port name it opens
    std::optional<PortDescription> found;  // the port the system lists, if any
    bool mapped = false;                   // set by COMn=DEVICE
};

// COM1..COM20 and every port found above them, in order of their numbers.
std::vector<ComPort> assignComPorts(const std::vector<PortDescription>& found, const PortMap& map);

// The device COMn opens.
std::string comDevice(const std::vector<ComPort>& ports, int comNumber);

// Whether a port is known to be there: listed by the system or named by a
// mapping.
inline bool isPresent(const ComPort& port) { return port.found.has_value() || port.mapped; }

// The adapter's name, or "" where the system gives none.
std::string portDescriptionText(const ComPort& port, bool english);

// The table ro400ctl ports prints: COM number, device, description,
// serial number, and whether mapOption ("--map") set it.
std::string portTableText(const std::vector<ComPort>& ports, const std::string& mapOption);

}  // namespace ro400
