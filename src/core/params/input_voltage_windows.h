#pragma once
// Allowed input-voltage warning limits by mains system.

#include <optional>

namespace ro400 {

struct VoltageRange {
    int low;   // volts, inclusive
    int high;  // volts, inclusive
    bool contains(int volts) const { return volts >= low && volts <= high; }
};

struct InputVoltageWindows {
    VoltageRange umin;
    VoltageRange umax;
};

// 400 and 500: fixed-output supplies by mains position; 445: adjustable
// output. Any other value has no windows, and the limits are not checked.
std::optional<InputVoltageWindows> inputVoltageWindows(int voltage_system);

}  // namespace ro400
