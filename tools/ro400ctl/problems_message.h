#pragma once
// The refused fields of the complete check in words for the technician.

#include <string>
#include <vector>

#include "params/config_snapshot.h"
#include "session/complete_check.h"

namespace ro400::ctl {

// "invalid field pgood (power-good threshold) "17.9": allowed 18.0 to 25.0 V; ..."
// with the mains system named when a limit is among them.
std::string problemsMessage(const ConfigSnapshot& config,
                            const std::vector<session::FieldVerdict>& verdicts, int voltageSystem);

}  // namespace ro400::ctl
