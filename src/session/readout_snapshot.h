#pragma once
// A read-out written into the fields, as a Load does: the configuration the
// window holds afterwards. Plain C++.

#include "device/readout.h"
#include "params/config_snapshot.h"

namespace ro400::session {

// The read-out applied onto the fields as they were (`before`, which also
// says whether the identified supply has a line monitor): the power-good
// text only when the read-out carries a value, the limits only with a line
// monitor, the set point only when the read-out carries it (kept in the
// track bar's range 21.0 to 29.0 V). decimalSeparator is the user's, for the
// power-good text.
ConfigSnapshot snapshotFromReadout(const Readout& readout, const ConfigSnapshot& before,
                                   char decimalSeparator);

}  // namespace ro400::session
