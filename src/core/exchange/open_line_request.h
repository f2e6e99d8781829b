#pragma once
// One request on a line that is already open, and its reply as the
// exchange engine reads it (its bounds, nothing of its own), waited for by
// the system's waiting driver; the line stays open. For callers that hold
// a port across requests: the serial link of the tests and benchmarks,
// ro400ctl's scan, on every system.

#include <functional>
#include <memory>

#include "device/bytes.h"
#include "exchange/clock.h"
#include "exchange/transport.h"
#include "exchange/waiting_driver.h"

namespace ro400::exchange {

// The waiting driver for the line the engine is given (which stands for
// the open line and leaves it open) and the engine's clock.
using WaitingDriverFor = std::function<std::unique_ptr<WaitingDriver>(Transport& line, const Clock& clock)>;

// Writes the request on the open line (nothing when empty: then it only
// reads) and returns the reply.
Bytes requestOnOpenLine(Transport& openLine, const Clock& clock, const Bytes& request,
                        const WaitingDriverFor& driverFor);

}  // namespace ro400::exchange
