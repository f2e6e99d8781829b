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
};

Presence probeSupply(const std::string& device, Trace& trace);

}  // namespace ro400::ctl
