#pragma once
// The complete check before a Send or Save, on a configuration snapshot:
// which fields may not go out, with what they hold and what is allowed.

#include <string>
#include <vector>

#include "params/config_snapshot.h"

namespace ro400::ctl {

struct FieldProblem {
    std::string field;    // control name and meaning, e.g. "pgood (power-good threshold)"
    std::string value;    // the text as it stands
    std::string allowed;  // e.g. "18.0 to 25.0 V"
};

// bst not empty; pgood 18.0 to 25.0 V; an over-current mode chosen and, for
// constant current, a switch-off time; with line monitor both limits three
// digits inside the window of the mains system. Texts longer than their
// field or with other characters than digits are refused as well: the
// window's fields cannot hold them, and the write message would carry
// something other than the file says.
std::vector<FieldProblem> completeCheck(const ConfigSnapshot& config, int voltageSystem,
                                        bool lineMonitorPresent);

// "invalid field pgood (power-good threshold) "17.9": allowed 18.0 to 25.0 V; ..."
std::string problemsMessage(const std::vector<FieldProblem>& problems, int voltageSystem);

}  // namespace ro400::ctl
