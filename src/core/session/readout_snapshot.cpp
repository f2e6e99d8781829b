/*
 * Overwrites a copy of `before` with the read-out, so fields the read-out does not touch keep
 * their earlier values.
 */
#include "session/readout_snapshot.h"

#include <algorithm>

namespace ro400::session {

ConfigSnapshot snapshotFromReadout(const Readout& r, const ConfigSnapshot& before,
                                   char decimalSeparator)
{
    ConfigSnapshot c = before;
    c.bst = r.bst;
    c.uab = r.uab;
    for (const CheckedField field : overlongReadoutFields(r))
        (field == CheckedField::Bst ? c.bst : c.uab).clear();
    // The read-out always selects a mode, never the unset index.
    c.fusIndex = r.constantCurrent ? 0 : 1;
    c.prog = r.prog ? Tick::Ticked : Tick::Unticked;
    if (r.pgoodTenths != 0)
        c.pgood = pgoodText(r.pgoodTenths, decimalSeparator);
    c.boxes = r.ticks;
    c.spgEnabled = r.spgEnabled;
    // The line-monitor flag comes from `before`; a limit the read-out lacks becomes empty text.
    if (c.lineMonitorPresent) {
        c.umin = r.umin.value_or(std::string());
        c.umax = r.umax.value_or(std::string());
    }
    if (r.outputVoltage)
        c.trackBar = std::clamp(r.outputVoltage->tenths, 210, 290);
    return c;
}

std::vector<CheckedField> overlongReadoutFields(const Readout& r)
{
    std::vector<CheckedField> fields;
    if (r.bst.size() > 6)
        fields.push_back(CheckedField::Bst);
    if (r.uab.size() > 3)
        fields.push_back(CheckedField::Uab);
    return fields;
}

}  // namespace ro400::session
