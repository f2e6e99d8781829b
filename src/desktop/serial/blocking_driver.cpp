#include "serial/blocking_driver.h"

#include <cerrno>
#include <ctime>
#include <poll.h>

#include "exchange/line_pump.h"

namespace ro400 {

using exchange::Micros;

BlockingDriver::BlockingDriver(exchange::Transport& line, const exchange::Clock& clock)
    : line_(line), clock_(clock)
{
}

void BlockingDriver::waitFor(Micros until, bool watchLine)
{
    const Micros left = until - clock_.now();
    if (left <= 0)
        return;
    const timespec timeout{static_cast<time_t>(left / 1'000'000),
                           static_cast<long>(left % 1'000'000) * 1000};
    // A line that went away would report ready at once, again and again:
    // then only the time is waited for.
    pollfd p{watchLine ? line_.readableDescriptor() : -1, POLLIN, 0};
    ::ppoll(&p, 1, &timeout, nullptr);  // EINTR: the caller looks again
}

void BlockingDriver::finishTry(exchange::ExchangeEngine& engine)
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

void BlockingDriver::run(exchange::ExchangeEngine& engine, const std::atomic<bool>* stop)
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

}  // namespace ro400
