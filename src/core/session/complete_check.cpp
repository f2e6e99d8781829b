/*
 * Runs every field text through its edit-time filter first, so a text that filter would empty is
 * checked as an empty field. Verdicts are then appended in the window's order, and a field that is
 * not checked gets no verdict, which leaves its mark alone. passes only looks for a refused
 * verdict. fieldName, allowedValues and fieldText supply the printable parts for a refused field.
 */
#include "session/complete_check.h"

#include "params/field_filters.h"
#include "params/input_voltage_windows.h"
#include "params/send_checks.h"

namespace ro400::session {

namespace {

// The text the field holds once its edit-time check has run.
std::string afterFilter(const std::string& text, FilterVerdict verdict)
{
    // Only EmptyAndShowMark empties the text; every other filter action leaves it as typed.
    return verdict.action == FilterAction::EmptyAndShowMark ? std::string() : text;
}

std::string digitField(const std::string& text, std::size_t maxLength)
{
    // maxLength is 6 for bst and 3 for uab, umin and umax.
    return afterFilter(text, digitFilter(text, maxLength));
}

void addLimit(std::vector<FieldVerdict>& verdicts, CheckedField field, LimitVerdict verdict)
{
    switch (verdict) {
    // NotChecked appends nothing, so that field's mark stays as it is.
    case LimitVerdict::NotChecked: break;
    case LimitVerdict::Accepted: verdicts.push_back({field, MarkAction::Hide, false}); break;
    case LimitVerdict::Refused: verdicts.push_back({field, MarkAction::EmptyAndShow, true}); break;
    }
}

std::string range(VoltageRange r)
{
    return std::to_string(r.low) + " to " + std::to_string(r.high) + " V";
}

}  // namespace

std::vector<FieldVerdict> completeCheck(const ConfigSnapshot& c, int voltageSystem,
                                        bool lineMonitorPresent)
{
    const std::string bst = digitField(c.bst, 6);
    const std::string pgood = afterFilter(c.pgood, pgoodFilter(c.pgood));
    const std::string uab = digitField(c.uab, 3);

    std::vector<FieldVerdict> verdicts;
    // An empty bst is refused with its mark shown. A non-empty one is not refused and keeps its
    // mark, since no further check runs on it here.
    verdicts.push_back(
        {CheckedField::Bst, bst.empty() ? MarkAction::Show : MarkAction::Keep, bst.empty()});
    if (pgoodAcceptedAtSend(pgood))
        verdicts.push_back({CheckedField::Pgood, MarkAction::Hide, false});
    else
        verdicts.push_back({CheckedField::Pgood, MarkAction::EmptyAndShow, true});
    // fusIndex 0 requires a uab and hides the fus mark, with the uab verdict placed before the fus
    // one. 1 appends nothing for either field. Any other value, such as an unselected box, refuses
    // fus and still checks uab.
    switch (c.fusIndex) {
    case 0:
        if (uab.empty())
            verdicts.push_back({CheckedField::Uab, MarkAction::Show, true});
        verdicts.push_back({CheckedField::Fus, MarkAction::Hide, false});
        break;
    case 1:
        // Second mode: an empty uab goes out as 0.
        break;
    default:
        verdicts.push_back({CheckedField::Fus, MarkAction::Show, true});
        if (uab.empty())
            verdicts.push_back({CheckedField::Uab, MarkAction::Show, true});
        break;
    }
    // The limits are checked only with a line monitor, each on its digit-filtered text against the
    // windows of voltageSystem.
    if (lineMonitorPresent) {
        addLimit(verdicts, CheckedField::Umin, uminAtSend(digitField(c.umin, 3), voltageSystem));
        addLimit(verdicts, CheckedField::Umax, umaxAtSend(digitField(c.umax, 3), voltageSystem));
    }
    return verdicts;
}

bool passes(const std::vector<FieldVerdict>& verdicts)
{
    // An empty verdict list passes.
    for (const FieldVerdict& v : verdicts)
        if (v.refused)
            return false;
    return true;
}

std::string_view fieldName(CheckedField field)
{
    switch (field) {
    case CheckedField::Bst: return "bst (operating-hours signal)";
    case CheckedField::Pgood: return "pgood (power-good threshold)";
    case CheckedField::Fus: return "fus (over-current behaviour)";
    case CheckedField::Uab: return "uab (over-current switch-off time)";
    case CheckedField::Umin: return "umin (lower input-voltage limit)";
    case CheckedField::Umax: return "umax (upper input-voltage limit)";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

std::string allowedValues(CheckedField field, int voltageSystem)
{
    // No windows for this voltageSystem leaves the umin and umax texts empty rather than naming a
    // range.
    const auto windows = inputVoltageWindows(voltageSystem);
    switch (field) {
    case CheckedField::Bst: return "0 to 999999 hours";
    case CheckedField::Pgood: return "18.0 to 25.0 V";
    case CheckedField::Fus: return "constant current or the second mode";
    case CheckedField::Uab: return "0 to 999 s";
    case CheckedField::Umin: return windows ? range(windows->umin) : std::string();
    case CheckedField::Umax: return windows ? range(windows->umax) : std::string();
    }
    return {};
}

std::string fieldText(const ConfigSnapshot& c, CheckedField field)
{
    switch (field) {
    case CheckedField::Bst: return c.bst;
    case CheckedField::Pgood: return c.pgood;
    case CheckedField::Fus:
        // Only 0 and 1 are real selections; any other index prints "nothing selected".
        return c.fusIndex == 0 || c.fusIndex == 1 ? std::to_string(c.fusIndex) : "nothing selected";
    case CheckedField::Uab: return c.uab;
    case CheckedField::Umin: return c.umin;
    case CheckedField::Umax: return c.umax;
    }
    return {};
}

}  // namespace ro400::session
