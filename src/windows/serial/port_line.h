#pragma once
// The serial port as programs that share their sources with Linux use it
// (ro400ctl): the line type, the driver that waits on it, and one request
// on an open line. serial/port_line.h of the Linux side names its own.

#include "exchange/clock.h"
#include "exchange/transport.h"
#include "serial/com_line_request.h"
#include "serial/com_port.h"
#include "serial/com_port_driver.h"

namespace ro400 {

using PortLine = windows::ComPortTransport;
using LineDriver = windows::ComPortDriver;
using windows::requestOnOpenLine;

// The driver for an engine whose transport is line (port itself, or a
// wrapper around it such as a trace).
inline LineDriver lineDriver(exchange::Transport& line, PortLine& port, const exchange::Clock& clock)
{
    return LineDriver(line, port, clock);
}

}  // namespace ro400
