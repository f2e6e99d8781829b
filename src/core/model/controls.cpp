/*
 * Keeps control states in a name-ordered map whose entries are created on their first edit, and a
 * set of written names that takeChanges drains. Names missing from the map are checked against the
 * timers and then against the control table.
 */
#include "model/controls.h"

#include <stdexcept>

#include "controls/control_table.h"

namespace ro400 {

Controls::Controls(controls::Window window, std::initializer_list<std::string_view> timers)
    : window_(window)
{
    for (std::string_view timer : timers)
        timers_.emplace(timer);
}

void Controls::requireKnown(std::string_view name) const
{
    // Timers are checked first because the control table does not list them.
    if (!timers_.contains(name))
        controls::controlOf(window_, name);  // throws for a name the window lacks
}

const ControlState& Controls::operator[](std::string_view name) const
{
    // Reading a known control that was never written returns one shared default state and creates
    // no entry.
    static const ControlState none;
    const auto found = states_.find(name);
    if (found != states_.end())
        return found->second;
    requireKnown(name);
    return none;
}

ControlState& Controls::edit(std::string_view name)
{
    auto found = states_.find(name);
    if (found == states_.end()) {
        requireKnown(name);
        found = states_.emplace(std::string(name), ControlState{}).first;
    }
    if (!written_.contains(name))
        written_.emplace(name);
    return found->second;
}

std::vector<std::string> Controls::takeChanges()
{
    // The set keeps names sorted and unique, so a control written twice is returned once.
    std::vector<std::string> changed(written_.begin(), written_.end());
    written_.clear();
    return changed;
}

std::vector<std::string> Controls::names() const
{
    std::vector<std::string> all;
    all.reserve(states_.size());
    for (const auto& [name, state] : states_)
        all.push_back(name);
    return all;
}

}  // namespace ro400
