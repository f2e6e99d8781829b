/*
 * Maps an accepted identification onto the state a Load or Send goes by, refusal included.
 */
#include "identified_state.h"

namespace ro400::ctl {

IdentifiedState applyIdentification(const Identification& id, int voltageSystemBefore,
                                    bool configPresent, bool loading)
{
    IdentifiedState s;
    s.lineMonitor = id.lineMonitor;
    s.outputFixed = !id.adjustable;
    s.voltageSystem = voltageSystemBefore;
    if (!id.adjustable && id.systemReported) {
        // Judged against the system from before, so it must come before voltageSystem is replaced.
        s.refused = refusesMainsSystem(id, voltageSystemBefore, configPresent, loading);
        s.voltageSystem = id.reportedSystem;
    }
    if (id.adjustable && id.currentRating != 0)
        s.voltageSystem = 445;
    return s;
}

}  // namespace ro400::ctl
