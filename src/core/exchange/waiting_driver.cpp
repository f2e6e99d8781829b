/*
 * Blocks on the line instead of running an event loop. finishTry pumps until the pump names no
 * wake time, and run alternates finishing a try with waiting for the engine's next tick. Both look
 * at the interrupt flag before each wait, so a signal ends the try through abandon.
 */
#include "exchange/waiting_driver.h"

#include "exchange/line_pump.h"

namespace ro400::exchange {

void WaitingDriver::finishTry(ExchangeEngine& engine)
{
    LinePump pump(engine, line_, clock_);
    // The pump names a wake time only while a read waits, so no time means the try or request has
    // ended.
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

void WaitingDriver::run(ExchangeEngine& engine, const std::atomic<bool>* stop)
{
    auto stopped = [this, stop] { return (stop && stop->load()) || interrupted(); };
    for (;;) {
        finishTry(engine);
        const std::optional<Micros> tickAt = engine.nextTickAt();
        if (!tickAt || stopped())
            return;
        // waitFor may return early, so the clock is read again each pass; the line is not watched
        // because no try is running here.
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

}  // namespace ro400::exchange
