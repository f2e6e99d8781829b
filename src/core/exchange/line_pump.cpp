#include "exchange/line_pump.h"

namespace ro400::exchange {

LinePump::LinePump(ExchangeEngine& engine, Transport& line, const Clock& clock)
    : engine_(engine), line_(line), clock_(clock)
{
}

std::optional<Micros> LinePump::wakeAt() const { return engine_.actsAt(line_.arrivalsAhead()); }

void LinePump::pump()
{
    // A line that knows when its bytes came hands them on at those times,
    // so the read ends as if the pump had woken for each of them: the
    // engine's deadline passes before bytes that came after it.
    const Micros now = clock_.now();
    for (std::vector<Micros> ahead = line_.arrivalsAhead(); !ahead.empty() && ahead.front() <= now;
         ahead = line_.arrivalsAhead()) {
        if (const std::optional<Micros> due = engine_.deadline(); due && *due < ahead.front())
            engine_.deadlinePassed();
        else
            engine_.received(line_.takeArrivedBy(ahead.front()), ahead.front());
    }
    if (const Bytes bytes = line_.takeArrived(); !bytes.empty())
        engine_.received(bytes);
    if (const std::optional<Micros> due = engine_.deadline(); due && clock_.now() >= *due)
        engine_.deadlinePassed();
}

}  // namespace ro400::exchange
