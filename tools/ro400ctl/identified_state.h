#pragma once
// What an accepted identification does to the state a Load or Send goes by,
// the same way the window's exchange does it.

#include "device/identification.h"

namespace ro400::ctl {

struct IdentifiedState {
    bool lineMonitor = false;
    bool outputFixed = false;
    // 400 or 500 for fixed supplies that report their mains system, 445 for
    // recognised adjustable supplies, otherwise the value from before.
    int voltageSystem = 400;
    // A Send of a file whose limits belong to the other mains system.
    bool refused = false;
};

// configPresent: the fields came from a file (always so for ro400ctl send).
IdentifiedState applyIdentification(const Identification& id, int voltageSystemBefore,
                                    bool configPresent, bool loading);

}  // namespace ro400::ctl
