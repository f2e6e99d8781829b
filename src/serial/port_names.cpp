/*
 * Maps port numbers to device paths. An explicit mapping wins; otherwise the path is /dev/ttyS
 * with the number less one. mapFromText parses a COMn=DEVICE setting and stores it only when it is
 * valid.
 */
#include "serial/port_names.h"

#include <cctype>
#include <charconv>

namespace ro400 {

std::string PortMap::devicePath(int comNumber) const
{
    if (const auto it = overrides_.find(comNumber); it != overrides_.end())
        return it->second;
    // COM1 gives /dev/ttyS0 and COM20 gives /dev/ttyS19.
    return "/dev/ttyS" + std::to_string(comNumber - 1);
}

void PortMap::map(int comNumber, std::string devicePath)
{
    // A later mapping of the same number replaces the earlier one.
    overrides_[comNumber] = std::move(devicePath);
}

namespace {

// "COMn=DEVICE" with n from 1 to 20 and a non-empty device; "COM" in any case.
bool parsePortMapping(const std::string& text, int& comNumber, std::string& device)
{
    const auto equals = text.find('=');
    // At least four characters must come before the '=': three for COM and one digit.
    if (equals == std::string::npos || equals < 4)
        return false;
    for (int i = 0; i < 3; ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != "COM"[i])
            return false;
    const char* first = text.data() + 3;
    const char* last = text.data() + equals;
    // from_chars would accept a leading minus, so both signs are refused here before parsing.
    if (*first == '+' || *first == '-')
        return false;
    const auto [end, ec] = std::from_chars(first, last, comNumber);
    if (ec != std::errc() || end != last)
        return false;
    if (comNumber < kFirstComNumber || comNumber > kLastComNumber)
        return false;
    device = text.substr(equals + 1);
    return !device.empty();
}

}  // namespace

bool PortMap::mapFromText(const std::string& comEqualsDevice)
{
    int comNumber = 0;
    std::string device;
    if (!parsePortMapping(comEqualsDevice, comNumber, device))
        return false;
    map(comNumber, std::move(device));
    return true;
}

}  // namespace ro400
