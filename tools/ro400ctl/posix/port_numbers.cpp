// Which device a --port value opens on Linux: COM1 to COM20 as the
// machine's ports are numbered (serial/port_names.h), anything else a path.
#include "tools/ro400ctl/port_choice.h"

#include <charconv>

namespace ro400::ctl {

const int kHighestComOption = kLastComNumber;

std::optional<std::string> resolvePort(const std::string& value, const std::vector<ComPort>& ports)
{
    if (!isComName(value))
        return value;
    int number = 0;
    const char* last = value.data() + value.size();
    const auto [end, ec] = std::from_chars(value.data() + 3, last, number);
    if (ec != std::errc() || end != last)
        return value;  // "COM3x" is a file name like any other
    if (number < kFirstComNumber || number > kHighestComOption)
        return std::nullopt;
    return comDevice(ports, number);
}

}  // namespace ro400::ctl
