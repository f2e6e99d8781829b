/*
 * Send-time checks. Power-good is parsed to tenths of a volt and bounded. Each input-voltage limit
 * must be three digits inside its mains system's window; a system without windows leaves the limit
 * unchecked, whatever its text.
 */
#include "params/send_checks.h"

#include "params/input_voltage_windows.h"
#include "params/text_length.h"

namespace ro400 {

namespace {

int digit(char c) { return c - '0'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

LimitVerdict limitAtSend(std::string_view text, std::optional<VoltageRange> range)
{
    if (!range)
        return LimitVerdict::NotChecked;
    if (text.size() != 3 || !allDigits(text))
        return LimitVerdict::Refused;
    // A byte size of 3 plus allDigits means three ASCII digits: "370" gives 370 volts, inside the
    // 400 V umin window of 340 to 400.
    const int volts = digit(text[0]) * 100 + digit(text[1]) * 10 + digit(text[2]);
    return range->contains(volts) ? LimitVerdict::Accepted : LimitVerdict::Refused;
}

}  // namespace

std::optional<int> pgoodTenths(std::string_view text)
{
    if (text.size() < 2 || text.size() > 4)
        return std::nullopt;
    if (!isDigit(text[0]) || !isDigit(text[1]))
        return std::nullopt;
    // "24.5" gives 240 from the first two digits plus 5 from the fourth, so 245; a three-character
    // text such as "24," stays 240.
    int tenths = digit(text[0]) * 100 + digit(text[1]) * 10;
    if (text.size() == 4) {
        if (!isDigit(text[3]))
            return std::nullopt;
        tenths += digit(text[3]);
    }
    return tenths;
}

bool pgoodAcceptedAtSend(std::string_view text)
{
    const std::optional<int> tenths = pgoodTenths(text);
    // The bounds are inclusive: "25" (250) passes, "25.1" (251) is refused, as is any text
    // pgoodTenths rejects.
    return tenths && *tenths >= 180 && *tenths <= 250;
}

LimitVerdict uminAtSend(std::string_view text, int voltage_system)
{
    const auto windows = inputVoltageWindows(voltage_system);
    return limitAtSend(text, windows ? std::optional(windows->umin) : std::nullopt);
}

LimitVerdict umaxAtSend(std::string_view text, int voltage_system)
{
    const auto windows = inputVoltageWindows(voltage_system);
    return limitAtSend(text, windows ? std::optional(windows->umax) : std::nullopt);
}

}  // namespace ro400
