/*
 * Gives the inclusive umin and umax windows in volts for the systems 400, 500 and 445; any other
 * system gets no value.
 */
#include "params/input_voltage_windows.h"

namespace ro400 {

std::optional<InputVoltageWindows> inputVoltageWindows(int voltage_system)
{
    switch (voltage_system) {
    case 400: return InputVoltageWindows{{340, 400}, {400, 480}};
    case 500: return InputVoltageWindows{{420, 500}, {500, 580}};
    case 445: return InputVoltageWindows{{340, 550}, {360, 550}};
    default: return std::nullopt;
    }
}

}  // namespace ro400
