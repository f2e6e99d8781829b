#pragma once
// One request on a COM port that is already open, and its reply as the
// exchange engine reads it (its bounds, nothing of its own), waited for
// here; the port stays open. For callers that hold the port across
// requests: ro400ctl's scan, the tests.

#include "device/bytes.h"
#include "serial/com_port.h"

namespace ro400::windows {

// Writes the request (nothing when empty: then it only reads) and returns
// the reply; empty while the port is closed.
Bytes requestOnOpenLine(ComPortTransport& line, const Bytes& request);

}  // namespace ro400::windows
