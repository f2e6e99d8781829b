#pragma once
// ro400ctl ports and ro400ctl scan: which device each COM number opens, and
// which of the present ports has a supply that answers.

#include <ostream>
#include <vector>

#include "tools/ro400ctl/exit_status.h"
#include "serial/port_names.h"
#include "tools/ro400ctl/trace.h"
#include "tools/ro400ctl/json_value.h"

namespace ro400::ctl {

// The table of COM1..COM20; json gets "ports".
Outcome runPorts(const std::vector<ComPort>& ports, std::ostream& out, json::Object& json);

// Sends the identification request once to every present port (found on
// the machine or set by --map), one port after the other, and lists what
// answered and what did not; json gets "ports" and "answered". Fails with
// kExitNoAnswer when no supply answered.
Outcome runScan(const std::vector<ComPort>& ports, Trace& trace, std::ostream& out,
                json::Object& json);

}  // namespace ro400::ctl
