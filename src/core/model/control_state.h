#pragma once
// What a window shows of one control, as plain values: the front end draws
// it, the model decides it. One shape for every kind of control; each kind
// uses the members that apply to it.

#include <string>
#include <vector>

#include "params/config_snapshot.h"

namespace ro400 {

// Colours of captions and the status line.
enum class TextColour {
    WindowText,
    Red,
    Black,
    Grey
};

struct ControlState {
    std::string text;  // caption, field text or window title (UTF-8)
    bool shown = true;
    bool enabled = true;
    Tick tick = Tick::Unticked;  // tick boxes
    TextColour colour = TextColour::WindowText;
    std::vector<std::string> items;  // list items (the over-current list)
    int selected = -1;               // selected item, -1 none
    int position = 0;                // track bar
    bool sliderShown = true;         // track bar

    bool operator==(const ControlState&) const = default;
};

// A timer of the window: the front end runs a real one with these settings.
struct TimerState {
    bool active = false;
    int intervalMs = 0;

    bool operator==(const TimerState&) const = default;
};

}  // namespace ro400
