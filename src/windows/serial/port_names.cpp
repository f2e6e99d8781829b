#include "serial/port_names.h"

#include <algorithm>
#include <cctype>

#include "serial/com_port_list.h"

namespace ro400 {

void PortMap::map(int comNumber, std::string devicePath)
{
    overrides_[comNumber] = std::move(devicePath);
}

bool PortMap::mapFromText(const std::string& comEqualsDevice)
{
    const std::size_t equals = comEqualsDevice.find('=');
    if (equals == std::string::npos || equals + 1 == comEqualsDevice.size())
        return false;
    const int number = windows::comNumber(comEqualsDevice.substr(0, equals));
    if (number < kFirstComNumber || number > kLastComNumber)
        return false;
    map(number, comEqualsDevice.substr(equals + 1));
    return true;
}

std::vector<ComPort> assignComPorts(const std::vector<PortDescription>& found, const PortMap& map)
{
    std::map<int, ComPort> ports;
    for (int n = kFirstComNumber; n <= kLastComNumber; ++n)
        ports[n] = {n, "COM" + std::to_string(n), std::nullopt, false};
    for (const PortDescription& p : found)
        if (const int n = windows::comNumber(p.device); n > 0)
            ports[n] = {n, "COM" + std::to_string(n), p, false};
    for (const auto& [n, device] : map.overrides())
        ports[n] = {n, device, std::nullopt, true};
    std::vector<ComPort> list;
    for (auto& [n, port] : ports)
        list.push_back(std::move(port));
    return list;
}

std::string comDevice(const std::vector<ComPort>& ports, int comNumber)
{
    for (const ComPort& p : ports)
        if (p.number == comNumber)
            return p.device;
    return "COM" + std::to_string(comNumber);
}

std::string portDescriptionText(const ComPort& port, bool)
{
    return port.found ? port.found->description : std::string();
}

std::string portTableText(const std::vector<ComPort>& ports, const std::string& mapOption)
{
    struct Row {
        std::string com, device, description, serial, mapped;
    };
    std::vector<Row> rows{{"PORT", "DEVICE", "DESCRIPTION", "SERIAL", "MAPPED"}};
    for (const ComPort& p : ports) {
        std::string description = portDescriptionText(p, true);
        if (description.empty())
            description = p.found || p.mapped ? "-" : "(not found)";
        const std::string serial =
            p.found && !p.found->serialNumber.empty() ? p.found->serialNumber : "-";
        rows.push_back({"COM" + std::to_string(p.number), p.device, description, serial,
                        p.mapped ? "by " + mapOption : "no"});
    }
    std::size_t w[4] = {};
    for (const Row& r : rows) {
        w[0] = std::max(w[0], r.com.size());
        w[1] = std::max(w[1], r.device.size());
        w[2] = std::max(w[2], r.description.size());
        w[3] = std::max(w[3], r.serial.size());
    }
    const auto pad = [](const std::string& s, std::size_t width) {
        return s + std::string(width - std::min(width, s.size()) + 2, ' ');
    };
    std::string text;
    for (const Row& r : rows)
        text += pad(r.com, w[0]) + pad(r.device, w[1]) + pad(r.description, w[2])
                + pad(r.serial, w[3]) + r.mapped + "\n";
    return text;
}

}  // namespace ro400
