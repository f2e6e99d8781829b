#include "model/controls.h"

namespace ro400 {

const ControlState& Controls::operator[](std::string_view name) const
{
    static const ControlState none;
    const auto found = states_.find(name);
    return found == states_.end() ? none : found->second;
}

ControlState& Controls::edit(std::string_view name)
{
    auto found = states_.find(name);
    if (found == states_.end())
        found = states_.emplace(std::string(name), ControlState{}).first;
    if (!written_.contains(name))
        written_.emplace(name);
    return found->second;
}

std::vector<std::string> Controls::takeChanges()
{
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
