/*
 * Turns COMn=DEVICE texts into a map keyed by COM number, and lays out the port table as
 * fixed-width text. mapFromText checks the whole text before it calls map, so a refused text
 * leaves the map unchanged, and a later mapping of the same number replaces the earlier one.
 * portTableText builds a header row and one row per port. It widens each of the first four columns
 * to its longest entry and adds a two-space gap, and prints the mapped column last without
 * padding.
 */
#include "ports/port_list.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ro400 {

void PortMap::map(int comNumber, std::string devicePath)
{
    overrides_[comNumber] = std::move(devicePath);
}

bool PortMap::mapFromText(const std::string& comEqualsDevice)
{
    const std::string& text = comEqualsDevice;
    const auto equals = text.find('=');
    // equals < 4 requires "COM" and at least one digit before '=', so "COM=x" is refused; equals +
    // 1 == size refuses an empty device such as "COM3=".
    if (equals == std::string::npos || equals < 4 || equals + 1 == text.size())
        return false;
    // Indexing is safe because '=' sits at index 4 or later; the match ignores case, so
    // "com5=/dev/ttyS0" passes.
    for (int i = 0; i < 3; ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != "COM"[i])
            return false;
    const char* first = text.data() + 3;
    const char* last = text.data() + equals;
    // from_chars would read a leading '-' into a negative number, so any sign is refused here
    // before the parse.
    if (*first == '+' || *first == '-')
        return false;
    int comNumber = 0;
    const auto [end, ec] = std::from_chars(first, last, comNumber);
    // end != last refuses trailing text such as "COM3a=x"; leading zeros parse, so "COM03" maps
    // COM3.
    if (ec != std::errc() || end != last || comNumber < kFirstComNumber || comNumber > kLastComNumber)
        return false;
    map(comNumber, text.substr(equals + 1));
    return true;
}

std::string portTableText(const std::vector<ComPort>& ports, const std::string& mapOption,
                          const std::function<std::string(const ComPort&)>& describe)
{
    struct Row {
        std::string com, device, description, serial, mapped;
    };
    // The header row goes in with the others so the column widths also cover the headings.
    std::vector<Row> rows{{"PORT", "DEVICE", "DESCRIPTION", "SERIAL", "MAPPED"}};
    for (const ComPort& p : ports) {
        std::string description = describe(p);
        // An empty description becomes "-" for a found or mapped port and "(not found)" for a bare
        // fallback device.
        if (description.empty())
            description = isPresent(p) ? "-" : "(not found)";
        const std::string serial =
            p.found && !p.found->serialNumber.empty() ? p.found->serialNumber : "-";
        rows.push_back({"COM" + std::to_string(p.number), p.device, description, serial,
                        p.mapped ? "by " + mapOption : "no"});
    }
    // Column widths in characters; descriptions are plain ASCII in practice,
    // a wider one only shifts its own line.
    std::size_t w[4] = {};
    // Widths count bytes (size()), not display columns.
    for (const Row& r : rows) {
        w[0] = std::max(w[0], r.com.size());
        w[1] = std::max(w[1], r.device.size());
        w[2] = std::max(w[2], r.description.size());
        w[3] = std::max(w[3], r.serial.size());
    }
    const auto pad = [](const std::string& s, std::size_t width) {
        // The min keeps the subtraction from wrapping, so every cell gets at least two spaces;
        // "COM3" at width 4 becomes "COM3  ".
        return s + std::string(width - std::min(width, s.size()) + 2, ' ');
    };
    std::string text;
    for (const Row& r : rows)
        text += pad(r.com, w[0]) + pad(r.device, w[1]) + pad(r.description, w[2])
                + pad(r.serial, w[3]) + r.mapped + "\n";
    return text;
}

}  // namespace ro400
