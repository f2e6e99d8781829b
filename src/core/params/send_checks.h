#pragma once
// Send-time checks: run by the complete check before every Send and Save.
// Each says whether the field's text may go out; a refused field is emptied
// and marked by the window, which also sets input_error.

#include <optional>
#include <string_view>

namespace ro400 {

// The power-good threshold in tenths of a volt from a text of 2 to 4
// characters ("24" 240, "24," 240, "24.5" 245); the third character is the
// separator and is not read. No value when the length is wrong or a digit
// position holds anything but a digit.
std::optional<int> pgoodTenths(std::string_view text);

// 18,0 V to 25,0 V.
bool pgoodAcceptedAtSend(std::string_view text);

enum class LimitVerdict {
    NotChecked,  // voltage_system has no windows: nothing happens
    Accepted,
    Refused,
};

// Exactly three digits inside the window of the mains system.
LimitVerdict uminAtSend(std::string_view text, int voltage_system);
LimitVerdict umaxAtSend(std::string_view text, int voltage_system);

}  // namespace ro400
