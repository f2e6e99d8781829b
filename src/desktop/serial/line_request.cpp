/*
 * Adapts the engine's one-request helper to a terminal line by giving it a steady clock and a
 * driver that waits with ppoll.
 */
#include "serial/line_request.h"

#include "exchange/open_line_request.h"
#include "serial/blocking_driver.h"

namespace ro400 {

Bytes requestOnOpenLine(TerminalTransport& line, const Bytes& request)
{
    if (!line.isOpen())
        return {};
    const exchange::SteadyClock clock;
    return exchange::requestOnOpenLine(line, clock, request, [](exchange::Transport& held, const exchange::Clock& c) {
        return std::make_unique<BlockingDriver>(held, c);
    });
}

}  // namespace ro400
