#pragma once
// A read-out written into the fields, as a Load does: the configuration the
// window holds afterwards. Plain C++.

#include "device/readout.h"
#include "params/config_snapshot.h"
#include "session/complete_check.h"

namespace ro400::session {

// The read-out applied onto the fields as they were (`before`, which also
// says whether the identified supply has a line monitor): the power-good
// text only when the read-out carries a value, the limits only with a line
// monitor, the set point only when the read-out carries it (kept in the
// track bar's range 21.0 to 29.0 V). decimalSeparator is the user's, for the
// power-good text.
// A value with more digits than its field holds (packed digits above 9) is
// refused like a typed one: the field is left empty.
ConfigSnapshot snapshotFromReadout(const Readout& readout, const ConfigSnapshot& before,
                                   char decimalSeparator);

// The fields whose read-out value is longer than the field holds: bst
// (6 digits) and uab (3 digits).
std::vector<CheckedField> overlongReadoutFields(const Readout& readout);

}  // namespace ro400::session
