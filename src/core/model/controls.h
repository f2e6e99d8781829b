#pragma once
// The controls of one window by name, and which of them were written since
// the front end last looked. A write counts even when it leaves the value
// as it was: the front end then draws the control again, so a control that
// was changed behind the model's back shows the model's value once more.
// Only the window's controls in the control table (and its timers, which
// the layout does not hold) have a state: any other name is a slip in the
// model's code and throws.

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "controls/layout_controls.h"
#include "model/control_state.h"

namespace ro400 {

class Controls {
public:
    Controls(controls::Window window, std::initializer_list<std::string_view> timers);

    // The state of a named control; a control never written reads as the
    // default state.
    const ControlState& operator[](std::string_view name) const;
    // For writing; marks the control as written.
    ControlState& edit(std::string_view name);

    // Names of the controls written since the last call, in name order.
    std::vector<std::string> takeChanges();
    // Every control the model holds, for the front end's first drawing.
    std::vector<std::string> names() const;

private:
    // Throws std::logic_error for a name the window does not have.
    void requireKnown(std::string_view name) const;

    controls::Window window_;
    std::set<std::string, std::less<>> timers_;
    std::map<std::string, ControlState, std::less<>> states_;
    std::set<std::string, std::less<>> written_;
};

}  // namespace ro400
