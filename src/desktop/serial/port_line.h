#pragma once
// The serial port as programs that share their sources with Windows use it
// (ro400ctl): the line type, the driver that waits on it, and one request
// on an open line. serial/port_line.h of the Windows side names its own.

#include "exchange/clock.h"
#include "exchange/transport.h"
#include "serial/blocking_driver.h"
#include "serial/line_request.h"
#include "serial/terminal_transport.h"

namespace ro400 {

using PortLine = TerminalTransport;
using LineDriver = BlockingDriver;

// The driver for an engine whose transport is line (port itself, or a
// wrapper around it such as a trace); it waits on the terminal's own
// descriptor.
inline LineDriver lineDriver(exchange::Transport& /*line*/, PortLine& port,
                             const exchange::Clock& clock)
{
    return LineDriver(port, clock);
}

}  // namespace ro400
