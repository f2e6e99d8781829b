#pragma once
// The output-voltage set point as the label beside the track bar shows it,
// always in German number format (decimal comma), whatever the language.

#include <string>

namespace ro400 {

// Position in tenths of a volt: 245 gives "24,5 Vdc", 240 gives "24,0 Vdc".
std::string outputVoltageText(int position);

// Whole volts without decimals, as the factory settings write it first:
// 24 gives "24 Vdc".
std::string wholeVoltsText(int volts);

}  // namespace ro400
