#pragma once
// What the station keeps of one unit: the line it prints and the object it
// logs.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "device/identification.h"
#include "tools/ro400ctl/config_fields.h"
#include "tools/ro400ctl/exit_status.h"
#include "tools/ro400ctl/json_value.h"

namespace ro400::ctl {

struct UnitRecord {
    int number = 0;                              // counted from 1 over all ports
    std::chrono::system_clock::time_point time;  // when the unit was done
    std::string port;                            // --port as given
    std::string device;                          // the device it opens
    std::string file;                            // the configuration file sent
    Identification id;                           // as the unit answered when it came
    Outcome outcome;                             // ok: the unit passed
    std::vector<FieldDifference> differences;    // sent | read back
    std::optional<ConfigView> readBack;          // when the unit was read back
};

// "#3  14:03:22  COM3  KTM 400/24-10  400 V system  PASS", or FAIL and the
// reason; one line whatever the reason says.
std::string unitLine(const UnitRecord& unit);

// The same facts and the read-back configuration; keys in the manual page.
json::Object unitJson(const UnitRecord& unit);

// "5 units: 4 passed, 1 failed", and ", 2 not logged" when records of
// --log could not be written.
std::string summaryLine(int passed, int failed, int notLogged = 0);

}  // namespace ro400::ctl
