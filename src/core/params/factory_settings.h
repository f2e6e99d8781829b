#pragma once
// The factory configuration of the supplies. Only the input-voltage limits
// depend on the mains system.

#include <string>
#include <string_view>

#include "params/signal_boxes.h"

namespace ro400 {

struct FactorySettings {
    std::string bst;
    std::string pgood;
    std::string uab;
    int fusIndex = 0;
    std::string umin;
    std::string umax;
    bool prog = true;
    int trackBar = 240;
    SignalTicks boxes{};     // ticked state, in kSignalBoxes order
    bool spgEnabled = true;  // spg1 and spg4 enabled

    bool operator==(const FactorySettings&) const = default;
};

// decimalSeparator is the system's: 20.4 V reads "20,4" or "20.4". Any
// separator other than "," becomes ".", the other one the power-good check
// accepts, so the factory value never fails its own field's check.
FactorySettings factorySettings(int voltage_system, std::string_view decimalSeparator);

}  // namespace ro400
