#pragma once
// The complete check before every Send and Save, on the configuration as the
// fields hold it: one verdict per checked field, saying what happens to its
// warning mark and whether the field stops the Send. The window shows the
// marks; ro400ctl prints the refused fields with their allowed range.
//
// A text that a field's edit-time check would have emptied (a file read
// without the window, "21x6" in pgood) counts as the empty field it would
// have become.

#include <string>
#include <string_view>
#include <vector>

#include "params/config_snapshot.h"

namespace ro400::session {

enum class CheckedField {
    Bst,
    Pgood,
    Fus,
    Uab,
    Umin,
    Umax
};

enum class MarkAction {
    Keep,          // mark and text stay as they are
    Hide,          // accepted
    Show,          // refused, the text stays
    EmptyAndShow,  // refused: the field is emptied
};

struct FieldVerdict {
    CheckedField field;
    MarkAction mark = MarkAction::Keep;
    bool refused = false;  // sets input_error

    bool operator==(const FieldVerdict&) const = default;
};

// In the order the window applies them: bst, pgood, the over-current
// block (uab and fus), then umin and umax with a line monitor.
std::vector<FieldVerdict> completeCheck(const ConfigSnapshot& config, int voltageSystem,
                                        bool lineMonitorPresent);

bool passes(const std::vector<FieldVerdict>& verdicts);

// Control name and meaning: "pgood (power-good threshold)".
std::string_view fieldName(CheckedField field);
// What the field accepts: "18.0 to 25.0 V", "340 to 400 V" for the mains
// system's window.
std::string allowedValues(CheckedField field, int voltageSystem);
// The field's text in the snapshot; "nothing selected" for an unset fus.
std::string fieldText(const ConfigSnapshot& config, CheckedField field);

}  // namespace ro400::session
