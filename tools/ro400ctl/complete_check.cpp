/*
 * Checks a configuration snapshot field by field before it goes out and collects, for each field
 * that may not, its label, its current text and the allowed range; problemsMessage then joins them
 * into one line. The input-voltage limits are checked only when a line monitor is present and
 * inputVoltageWindows knows the mains system, so an unknown system adds no limit problems.
 */
#include "complete_check.h"

#include <algorithm>

#include "params/input_voltage_windows.h"
#include "params/send_checks.h"

namespace ro400::ctl {

namespace {

bool digitsOnly(const std::string& text, std::size_t maxLength)
{
    // An empty text passes here, so callers that need a value test for emptiness themselves.
    return text.size() <= maxLength
           && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string range(VoltageRange r)
{
    return std::to_string(r.low) + " to " + std::to_string(r.high) + " V";
}

}  // namespace

std::vector<FieldProblem> completeCheck(const ConfigSnapshot& c, int voltageSystem,
                                        bool lineMonitorPresent)
{
    std::vector<FieldProblem> problems;
    if (c.bst.empty() || !digitsOnly(c.bst, 6))
        problems.push_back({"bst (operating-hours signal)", c.bst, "0 to 999999 hours"});
    if (!pgoodAcceptedAtSend(c.pgood))
        problems.push_back({"pgood (power-good threshold)", c.pgood, "18.0 to 25.0 V"});
    // Any index other than 0 or 1, such as one standing for no selection, is reported as "nothing
    // selected" rather than by its number.
    if (c.fusIndex != 0 && c.fusIndex != 1)
        problems.push_back({"fus (over-current behaviour)", "nothing selected",
                            "constant current or the second mode"});
    // Only in mode 1 may the switch-off time be empty; a non-digit or longer-than-three text is
    // refused in every mode.
    const bool uabNeeded = c.fusIndex != 1;
    if ((uabNeeded && c.uab.empty()) || !digitsOnly(c.uab, 3))
        problems.push_back({"uab (over-current switch-off time)", c.uab, "0 to 999 s"});
    if (lineMonitorPresent) {
        if (const auto windows = inputVoltageWindows(voltageSystem)) {
            if (uminAtSend(c.umin, voltageSystem) == LimitVerdict::Refused)
                problems.push_back({"umin (lower input-voltage limit)", c.umin, range(windows->umin)});
            if (umaxAtSend(c.umax, voltageSystem) == LimitVerdict::Refused)
                problems.push_back({"umax (upper input-voltage limit)", c.umax, range(windows->umax)});
        }
    }
    return problems;
}

std::string problemsMessage(const std::vector<FieldProblem>& problems, int voltageSystem)
{
    std::string text;
    bool limits = false;
    for (const FieldProblem& p : problems) {
        if (!text.empty())
            text += "; ";
        text += "invalid field " + p.field + " \"" + p.value + "\": allowed " + p.allowed;
        // rfind at position 0 is a prefix test, so only the umin and umax labels set the flag and
        // the system note is added once, at the end.
        limits = limits || p.field.rfind("um", 0) == 0;
    }
    if (limits)
        text += " (limits for the " + std::to_string(voltageSystem) + " V system)";
    return text;
}

}  // namespace ro400::ctl
