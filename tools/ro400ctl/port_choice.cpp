#include "tools/ro400ctl/port_choice.h"

#include <cctype>

#include "serial/port_facts.h"
#include "texts/port_trouble_texts.h"

namespace ro400::ctl {

bool isComName(const std::string& value)
{
    return value.size() > 3 && std::toupper(static_cast<unsigned char>(value[0])) == 'C'
           && std::toupper(static_cast<unsigned char>(value[1])) == 'O'
           && std::toupper(static_cast<unsigned char>(value[2])) == 'M'
           && std::isdigit(static_cast<unsigned char>(value[3]));
}

std::vector<ComPort> numberedPorts(const CtlOptions& options)
{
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
