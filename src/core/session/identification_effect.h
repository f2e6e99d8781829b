#pragma once
// What an accepted identification does to the state a Load or Send goes by:
// the window shows it on its controls, ro400ctl acts on it. Plain C++.

#include <optional>
#include <string>

#include "device/identification.h"

namespace ro400::session {

struct IdentificationEffect {
    bool lineMonitor = false;  // line_monitor_present
    bool outputFixed = false;  // output_fixed != 0: no set point, fixed over-current items
    // The new voltage_system: the reported mains system of a fixed supply,
    // 445 for a recognised adjustable supply, otherwise the value before.
    int voltageSystem = 400;
    // A fixed supply that reports its mains system; its status message is
    // the system, or the refusal when `refused`.
    std::optional<int> reportedSystem;
    // A Send of a file or factory configuration of the other mains system
    // to a supply with line monitor: nothing may be written.
    bool refused = false;
    // Model label and status-line designation; empty without a current rating.
    std::string model;
    std::string statusDesignation;
};

// configPresent: the fields came from a file or the factory settings;
// loading: a Load (else a Send).
IdentificationEffect identificationEffect(const Identification& id, int voltageSystemBefore,
                                          bool configPresent, bool loading);

}  // namespace ro400::session
