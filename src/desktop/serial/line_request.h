#pragma once
// One request on a line that is already open, and its reply as the
// exchange engine reads it (its bounds, nothing of its own), waited for
// here; the line stays open. For callers that hold the port across
// requests: the serial link of the tests and benchmarks, ro400ctl's scan.

#include "device/bytes.h"
#include "serial/terminal_transport.h"

namespace ro400 {

// Writes the request (nothing when empty: then it only reads) and returns
// the reply; empty while the line is closed.
Bytes requestOnOpenLine(TerminalTransport& line, const Bytes& request);

}  // namespace ro400
