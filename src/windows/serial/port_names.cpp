/*
 * Builds the port list in a std::map keyed by COM number, in three layers, each overwriting the
 * one before. First come plain COMn entries for the fixed range, then found ports with their
 * descriptions, then the command-line overrides. The map's ordering is what yields the list sorted
 * by number.
 */
#include "serial/port_names.h"

#include <map>

#include "serial/com_port_list.h"

namespace ro400 {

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
    // A number not in the list still opens as plain COMn.
    return "COM" + std::to_string(comNumber);
}

std::string portDescriptionText(const ComPort& port, bool)
{
    // Only the system's description is available, so both languages get the same text.
    return port.found ? port.found->description : std::string();
}

std::string portTableText(const std::vector<ComPort>& ports, const std::string& mapOption)
{
    // The qualified call reaches the shared table builder, handing it this file's description for
    // each port.
    return ro400::portTableText(ports, mapOption, [](const ComPort& p) { return portDescriptionText(p, true); });
}

}  // namespace ro400
