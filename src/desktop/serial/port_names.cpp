/*
 * Orders the ports found and gives them COM numbers through the core numbering, then builds the
 * texts a port list shows. Mapped devices are placed first and kept out of the sort. The rest go
 * adapters, then built-in UARTs, then others, with adapters ordered by their by-path socket name.
 * Any number still empty takes the next /dev/ttyS device that no number holds.
 */
#include "serial/port_names.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "ports/com_numbering.h"
#include "texts/bilingual_text.h"

namespace ro400 {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Names compared with their numbers as numbers: ttyUSB2 before ttyUSB10,
// "usb-0:2:1.0" before "usb-0:10:1.0".
bool naturalLess(const std::string& a, const std::string& b)
{
    // Both names are walked together: a run of digits on both sides is compared as a whole number,
    // and any other pair by character value.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && isDigit(a[ei]))
                ++ei;
            while (ej < b.size() && isDigit(b[ej]))
                ++ej;
            // Leading zeros do not count; then the longer run is the larger number.
            std::string_view na(a.data() + i, ei - i), nb(b.data() + j, ej - j);
            // The min handles an all-zero run, where find gives npos: "000" and "0" both shrink to
            // empty and compare equal.
            na.remove_prefix(std::min(na.find_first_not_of('0'), na.size()));
            nb.remove_prefix(std::min(nb.find_first_not_of('0'), nb.size()));
            // For ttyUSB2 against ttyUSB10, the runs are "2" and "10"; the shorter run is the
            // smaller number, so no digits need comparing.
            if (na.size() != nb.size())
                return na.size() < nb.size();
            if (na != nb)
                return na < nb;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // Equal up to where one name ends: the shorter remainder is less, so "ttyS" comes before
    // "ttyS0", while "07" and "7" are each not less than the other.
    return a.size() - i < b.size() - j;
}

int kindRank(PortKind kind)
{
    switch (kind) {
    case PortKind::UsbAdapter:
    case PortKind::AcmAdapter: return 0;
    case PortKind::BuiltIn: return 1;
    case PortKind::Other: break;
    }
    return 2;
}

// Adapters by their socket (those whose socket is unknown after them, by
// name), everything else by name.
bool numberedBefore(const PortDescription& a, const PortDescription& b)
{
    if (kindRank(a.kind) != kindRank(b.kind))
        return kindRank(a.kind) < kindRank(b.kind);
    if (kindRank(a.kind) == 0) {
        // An adapter without a socket name goes after every adapter with one; equal sockets fall
        // back to the device path.
        if (a.physicalPath.empty() != b.physicalPath.empty())
            return !a.physicalPath.empty();
        if (a.physicalPath != b.physicalPath)
            return naturalLess(a.physicalPath, b.physicalPath);
    }
    return naturalLess(a.device, b.device);
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

PortKind portKindOf(const std::string& name, bool hasUsbIds)
{
    // ACM is tested before the USB ids, so an ACM device that carries ids stays AcmAdapter.
    if (startsWith(name, "ttyACM"))
        return PortKind::AcmAdapter;
    if (startsWith(name, "ttyUSB") || hasUsbIds)
        return PortKind::UsbAdapter;
    for (const char* uart : {"ttyS", "ttyAMA", "ttymxc", "ttyO", "ttySAC", "ttyTHS", "ttyMSM"})
        if (startsWith(name, uart))
            return PortKind::BuiltIn;
    return PortKind::Other;
}

std::vector<ComPort> assignComPorts(const std::vector<PortDescription>& found, const PortMap& map)
{
    const auto foundByDevice = [&](const std::string& device) -> std::optional<PortDescription> {
        for (const PortDescription& p : found)
            if (p.device == device)
                return p;
        return std::nullopt;
    };

    // The mappings have their numbers; the ports found take the free ones
    // in the order of their sockets and kinds.
    ports::ComNumbering numbering;
    std::set<std::string> taken;
    // Mapped devices sit on their own numbers and are marked taken, so the sort below skips them.
    for (const auto& [n, device] : map.overrides()) {
        numbering.place(n, device);
        taken.insert(device);
    }
    std::vector<PortDescription> ordered;
    for (const PortDescription& p : found)
        if (!taken.count(p.device))
            ordered.push_back(p);
    // A stable sort keeps the enumeration's order for ports that compare equal.
    std::stable_sort(ordered.begin(), ordered.end(), numberedBefore);
    // Only a device for which add returns nonzero is marked taken; any other device can still be
    // handed out by the ttyS fallback.
    for (const PortDescription& p : ordered)
        if (numbering.add(p.device) != 0)
            taken.insert(p.device);

    // The numbers left over fall back to the ttyS devices no one has.
    std::vector<ComPort> ports;
    int fallback = 0;
    for (int n = kFirstComNumber; n <= kLastComNumber; ++n) {
        std::string device = numbering.portOn(n);
        // Example: COM1 is mapped to /dev/ttyS0 and nothing was found. COM2 tries /dev/ttyS0,
        // finds it taken and gets /dev/ttyS1; COM3 then goes on from /dev/ttyS2.
        if (device.empty()) {
            do
                device = "/dev/ttyS" + std::to_string(fallback++);
            while (taken.count(device));
            taken.insert(device);
        }
        // found is set only when the device was enumerated, and mapped only when its number came
        // from the map.
        ports.push_back({n, device, foundByDevice(device), numbering.isPlaced(n)});
    }
    return ports;
}

std::string comDevice(const std::vector<ComPort>& ports, int comNumber)
{
    for (const ComPort& p : ports)
        if (p.number == comNumber)
            return p.device;
    return {};
}

namespace {

// Words of a port's hint in the window.
constexpr BilingualText kBuiltInPort{"eingebaute Schnittstelle", "built-in serial port"};
constexpr BilingualText kSerialNumber{"Seriennummer ", "serial "};
constexpr BilingualText kSetBy{"gesetzt mit ", "set by "};
constexpr BilingualText kNotFound{"nicht gefunden", "not found"};

}  // namespace

std::string portDescriptionText(const ComPort& port, bool english)
{
    // A port's own description comes first; a built-in UART without one gets the fixed words.
    if (!port.found)
        return {};
    if (!port.found->description.empty())
        return port.found->description;
    if (port.found->kind == PortKind::BuiltIn)
        return std::string(kBuiltInPort.in(english));
    return {};
}

std::string portToolTip(const ComPort& port, bool english, const std::string& mapOption)
{
    static const std::string kDot = " \u00b7 ";
    std::string text = port.device;
    if (const std::string description = portDescriptionText(port, english); !description.empty())
        text += kDot + description;
    if (port.found && !port.found->serialNumber.empty())
        text += kDot + std::string(kSerialNumber.in(english)) + port.found->serialNumber;
    // A mapped port names the option even when it was not found; an unmapped port that was not
    // found says so.
    if (port.mapped)
        text += kDot + std::string(kSetBy.in(english)) + mapOption;
    else if (!port.found)
        text += kDot + std::string(kNotFound.in(english));
    return text;
}

std::string portTableText(const std::vector<ComPort>& ports, const std::string& mapOption)
{
    // Passes a describer that always uses the English texts.
    return ro400::portTableText(ports, mapOption, [](const ComPort& p) { return portDescriptionText(p, true); });
}

}  // namespace ro400
