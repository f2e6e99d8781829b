#pragma once
// The controls of a window by name, and which of them were written since the
// front end last looked. A write counts even when it leaves the value as it
// was: the front end then draws the control again, so a control that was
// changed behind the model's back shows the model's value once more.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/control_state.h"

namespace ro400 {

class Controls {
public:
    // The state of a named control; a name never written reads as the
    // default state.
    const ControlState& operator[](std::string_view name) const;
    // For writing; marks the control as written.
    ControlState& edit(std::string_view name);

    // Names of the controls written since the last call, in name order.
    std::vector<std::string> takeChanges();
    // Every control the model holds, for the front end's first drawing.
    std::vector<std::string> names() const;

private:
    std::map<std::string, ControlState, std::less<>> states_;
    std::set<std::string, std::less<>> written_;
};

}  // namespace ro400
