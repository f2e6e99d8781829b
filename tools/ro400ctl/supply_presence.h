#pragma once
// Whether a supply is plugged into a port: one identification try without
// the retry cycle. The port is opened for the try and released after it.

#include <optional>
#include <string>

#include "device/identification.h"
#include "tools/ro400ctl/trace.h"

namespace ro400::ctl {

struct Presence {
    std::optional<Identification> id;  // a supply answered
    // Why none did, when it is not the quiet line of an empty port: a port
    // that is missing or held, a disturbed answer. Empty otherwise.
    std::string trouble;
    // Nothing answered at all: no byte came, or the port is gone. A
    // disturbed answer is not silence.
    bool silent = false;
};

Presence probeSupply(const std::string& device, Trace& trace);

}  // namespace ro400::ctl
