/*
 * Starts from the voltage system before and changes it in two steps. First, a fixed supply that
 * reports its mains system takes that system and may be refused. Then any identification with a
 * current rating gets its model labels, and an adjustable one is set to 445.
 */
#include "session/identification_effect.h"

namespace ro400::session {

IdentificationEffect identificationEffect(const Identification& id, int voltageSystemBefore,
                                          bool configPresent, bool loading)
{
    IdentificationEffect e;
    e.lineMonitor = id.lineMonitor;
    e.outputFixed = !id.adjustable;
    e.voltageSystem = voltageSystemBefore;
    if (!id.adjustable && id.systemReported) {
        e.reportedSystem = id.reportedSystem;
        e.refused = refusesMainsSystem(id, voltageSystemBefore, configPresent, loading);
        e.voltageSystem = id.reportedSystem;
    }
    if (id.currentRating != 0) {
        e.model = modelDesignation(id);
        e.statusDesignation = statusDesignation(id);
        if (id.adjustable)
            e.voltageSystem = 445;
    }
    return e;
}

}  // namespace ro400::session
