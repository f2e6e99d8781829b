#include "exchange/line_pump.h"

namespace ro400::exchange {

LinePump::LinePump(ExchangeEngine& engine, Transport& line, const Clock& clock)
    : engine_(engine), line_(line), clock_(clock)
{
}

std::optional<Micros> LinePump::wakeAt() const
{
    std::optional<Micros> at = engine_.deadline();
    if (!at)
        return std::nullopt;
    if (const std::optional<Micros> arrival = line_.nextArrival(); arrival && *arrival < *at)
        at = arrival;
    return at;
}

void LinePump::pump()
{
    if (const Bytes bytes = line_.takeArrived(); !bytes.empty())
        engine_.received(bytes);
    if (const std::optional<Micros> due = engine_.deadline(); due && clock_.now() >= *due)
        engine_.deadlinePassed();
}

}  // namespace ro400::exchange
