// Which port a --port value opens on Windows: COMn is the port Windows
// calls COMn (1 to 256), unless --map lets it open another device name;
// anything else is a device name as given ("\\.\CNCA0").
#include "tools/ro400ctl/port_choice.h"

#include <charconv>

namespace ro400::ctl {

const int kHighestComOption = 256;

std::optional<std::string> resolvePort(const std::string& value, const std::vector<ComPort>& ports)
{
    if (!isComName(value))
        return value;
    int number = 0;
    const char* last = value.data() + value.size();
    const auto [end, ec] = std::from_chars(value.data() + 3, last, number);
    if (ec != std::errc() || end != last)
        return value;  // not a COM number: a device name like any other
    if (number < 1 || number > kHighestComOption)
        return std::nullopt;
    return comDevice(ports, number);
}

}  // namespace ro400::ctl
