/*
 * Turns a --port value into a device path: COM names with a number are looked up among the
 * machine's ports as numbered with --map applied, and anything else passes through as a path. It
 * also forwards port access checks and builds permission and open-trouble messages from the shared
 * port trouble texts, keeping their English form.
 */
#include "tools/ro400ctl/port_choice.h"

#include <cctype>
#include <charconv>

#include "serial/port_facts.h"
#include "texts/port_trouble_texts.h"

namespace ro400::ctl {

bool isComName(const std::string& value)
{
    // Needs at least one digit after the three letters, matched case-insensitively, so "com7"
    // counts and "COM" alone does not.
    return value.size() > 3 && std::toupper(static_cast<unsigned char>(value[0])) == 'C'
           && std::toupper(static_cast<unsigned char>(value[1])) == 'O'
           && std::toupper(static_cast<unsigned char>(value[2])) == 'M'
           && std::isdigit(static_cast<unsigned char>(value[3]));
}

std::optional<std::string> resolvePort(const std::string& value, const std::vector<ComPort>& ports)
{
    if (!isComName(value))
        return value;
    int number = 0;
    const char* last = value.data() + value.size();
    const auto [end, ec] = std::from_chars(value.data() + 3, last, number);
    if (ec != std::errc() || end != last)
        return value;  // "COM3x" is a device name like any other
    // An out-of-range number is the only case that yields no value; portDevice turns it into a
    // usage error.
    if (number < kFirstComNumber || number > kHighestComOption)
        return std::nullopt;
    return comDevice(ports, number);
}

std::vector<ComPort> numberedPorts(const CtlOptions& options)
{
    // An empty findPorts function gives an empty port list instead of a call.
    return assignComPorts(options.findPorts ? options.findPorts() : std::vector<PortDescription>{},
                          options.ports);
}

Outcome portDevice(const CtlOptions& options, const std::string& port, std::string& device)
{
    const auto resolved =
        resolvePort(port, isComName(port) ? numberedPorts(options) : std::vector<ComPort>{});
    if (!resolved)
        return {kExitUsage, "--port " + port + ": COM numbers go from 1 to "
                          + std::to_string(kHighestComOption)};
    device = *resolved;
    return Outcome::success();
}

PortAccess portAccess(const std::string& devicePath) { return ro400::portAccess(devicePath); }

std::string permissionMessage(const std::string& devicePath, const PortAccess& access)
{
    exchange::OpenResult result;
    result.trouble = exchange::OpenTrouble::PermissionDenied;
    result.access = access;
    return portTroubleText(result, devicePath).english;
}

std::string portTroubleMessage(const exchange::OpenResult& result, const std::string& devicePath)
{
    return portTroubleText(result, devicePath).english;
}

}  // namespace ro400::ctl
