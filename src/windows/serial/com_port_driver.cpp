#include "serial/com_port_driver.h"

#include <algorithm>
#include <windows.h>


namespace ro400::windows {

using exchange::Micros;

namespace {

// A console control handler only sets a flag; the wait looks at it this
// often.
constexpr Micros kLongestWait = 50 * exchange::kMillisecond;

// Waits and time-outs in steps of one millisecond rather than the system's
// default tick of about 16: the 20 ms gap of a read would otherwise end a
// tick late.
constexpr UINT kTimerPeriodMs = 1;

}  // namespace

ComPortDriver::ComPortDriver(ComPortTransport& port, const exchange::Clock& clock)
    : ComPortDriver(port, port, clock)
{
}

ComPortDriver::ComPortDriver(exchange::Transport& line, ComPortTransport& port,
                             const exchange::Clock& clock)
    : WaitingDriver(line, clock), port_(port)
{
    ::timeBeginPeriod(kTimerPeriodMs);
}

ComPortDriver::~ComPortDriver() { ::timeEndPeriod(kTimerPeriodMs); }

void ComPortDriver::waitFor(Micros until, bool watchLine)
{
    const Micros wait = std::min(until - clock().now(), kLongestWait);
    if (wait <= 0)
        return;
    // A line that went away would return at once, again and again: then
    // only the time is waited for.
    if (watchLine && port_.isOpen() && !port_.lineLost())
        port_.waitForBytes(wait);
    else
        ::Sleep(static_cast<DWORD>((wait + exchange::kMillisecond - 1) / exchange::kMillisecond));
}

}  // namespace ro400::windows
