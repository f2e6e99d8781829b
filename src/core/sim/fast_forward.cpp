/*
 * While the engine is busy, this jumps the clock to the earlier of the line's next delivery and
 * the engine's deadline, never backwards. It then hands over due bytes before firing a deadline
 * that has been reached.
 */
#include "sim/fast_forward.h"

namespace ro400::sim {

void fastForward(exchange::ExchangeEngine& engine, InProcessTransport& line,
                 exchange::FakeClock& clock)
{
    while (engine.busy()) {
        std::optional<exchange::Micros> next = engine.deadline();
        if (const auto delivery = line.nextDelivery(); delivery && (!next || *delivery < *next))
            next = delivery;
        if (next && *next > clock.now())
            clock.set(*next);
        // Bytes due at the same instant as the deadline reach the engine first.
        if (const Bytes bytes = line.deliverDue(); !bytes.empty())
            engine.received(bytes);
        if (const auto due = engine.deadline(); due && clock.now() >= *due)
            engine.deadlinePassed();
    }
}

}  // namespace ro400::sim
