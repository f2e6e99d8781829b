/*
 * Joins each refused field into one technician message, naming the field, its current text and its
 * allowed values.
 */
#include "tools/ro400ctl/problems_message.h"

namespace ro400::ctl {

std::string problemsMessage(const ConfigSnapshot& config,
                            const std::vector<session::FieldVerdict>& verdicts, int voltageSystem)
{
    using session::CheckedField;
    std::string text;
    bool limits = false;
    for (const session::FieldVerdict& v : verdicts) {
        // Fields that were accepted add nothing.
        if (!v.refused)
            continue;
        // Entries after the first are separated by "; ".
        if (!text.empty())
            text += "; ";
        text += "invalid field " + std::string(session::fieldName(v.field)) + " \""
                + session::fieldText(config, v.field) + "\": allowed "
                + session::allowedValues(v.field, voltageSystem);
        // A Umin or Umax refusal adds the voltage-system note once, at the end.
        limits = limits || v.field == CheckedField::Umin || v.field == CheckedField::Umax;
    }
    if (limits)
        text += " (limits for the " + std::to_string(voltageSystem) + " V system)";
    return text;
}

}  // namespace ro400::ctl
