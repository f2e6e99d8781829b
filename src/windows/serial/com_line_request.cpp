#include "serial/com_line_request.h"

#include "exchange/open_line_request.h"
#include "serial/com_port_driver.h"

namespace ro400::windows {

Bytes requestOnOpenLine(ComPortTransport& line, const Bytes& request)
{
    if (!line.isOpen())
        return {};
    const exchange::SteadyClock clock;
    // The pump takes from the held line; the wait watches the port itself.
    return exchange::requestOnOpenLine(line, clock, request,
                                       [&line](exchange::Transport& held, const exchange::Clock& c) {
                                           return std::make_unique<ComPortDriver>(held, line, c);
                                       });
}

}  // namespace ro400::windows
