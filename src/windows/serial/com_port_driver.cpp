#include "serial/com_port_driver.h"

#include <algorithm>
#include <windows.h>

#include "exchange/line_pump.h"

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
    : line_(line), port_(port), clock_(clock)
{
    ::timeBeginPeriod(kTimerPeriodMs);
}

ComPortDriver::~ComPortDriver() { ::timeEndPeriod(kTimerPeriodMs); }

void ComPortDriver::waitFor(Micros until, bool watchLine)
{
    const Micros wait = std::min(until - clock_.now(), kLongestWait);
    if (wait <= 0)
        return;
    // A line that went away would return at once, again and again: then
    // only the time is waited for.
    if (watchLine && port_.isOpen() && !port_.lineLost())
        port_.waitForBytes(wait);
    else
        ::Sleep(static_cast<DWORD>((wait + exchange::kMillisecond - 1) / exchange::kMillisecond));
}

void ComPortDriver::finishTry(exchange::ExchangeEngine& engine)
{
    exchange::LinePump pump(engine, line_, clock_);
    while (pump.wakeAt()) {
        if (interrupted()) {
            engine.abandon();
            return;
        }
        pump.pump();
        if (const std::optional<Micros> at = pump.wakeAt())
            waitFor(*at, true);
    }
}

void ComPortDriver::run(exchange::ExchangeEngine& engine, const std::atomic<bool>* stop)
{
    auto stopped = [this, stop] { return (stop && stop->load()) || interrupted(); };
    for (;;) {
        finishTry(engine);
        const std::optional<Micros> tickAt = engine.nextTickAt();
        if (!tickAt || stopped())
            return;
        while (clock_.now() < *tickAt && !stopped())
            waitFor(*tickAt, false);
        if (stopped()) {
            // A cycle left waiting would keep the engine's tick due.
            if (interrupted())
                engine.abandon();
            return;
        }
        engine.tick();
    }
}

}  // namespace ro400::windows
