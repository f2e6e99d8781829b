#include "params/output_voltage_text.h"

#include <cstdlib>

namespace ro400 {

std::string outputVoltageText(int position)
{
    // Shortest German form of position / 10: "24" or "24,5".
    std::string number = position < 0 ? "-" : "";
    const int magnitude = std::abs(position);
    number += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0)
        number += "," + std::to_string(magnitude % 10);
    // A short whole number gets its tenths spelled out.
    if (number.size() <= 2)
        number += ",0";
    return number + " Vdc";
}

std::string wholeVoltsText(int volts) { return std::to_string(volts) + " Vdc"; }

}  // namespace ro400
