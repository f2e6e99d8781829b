#pragma once
// A plain copy of everything the main window holds as configuration, so the
// file codec, the device codecs and the simulated supply work without widgets.

#include <string>

#include "params/signal_boxes.h"

namespace ro400 {

enum class Tick : std::uint8_t {
    Unticked,
    Ticked,
    Grey
};

struct ConfigSnapshot {
    // Field texts exactly as shown (UTF-8).
    std::string bst, pgood, uab, umin, umax;
    int fusIndex = 0;        // -1 nothing selected, 0 constant current, 1 second mode
    Tick prog = Tick::Grey;  // programming allowed
    int trackBar = 240;      // output voltage set point in tenths of a volt
    SignalTicks boxes{};     // ticked state, in kSignalBoxes order
    bool spgEnabled = true;  // spg1 and spg4 enabled (always together)
    bool lineMonitorPresent = false;
    bool outputFixed = false;  // output_fixed != 0

    bool operator==(const ConfigSnapshot&) const = default;
};

}  // namespace ro400
