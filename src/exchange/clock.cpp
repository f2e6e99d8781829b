/*
 * Reads the monotonic steady clock as whole microseconds since its own epoch.
 */
#include "exchange/clock.h"

#include <chrono>

namespace ro400::exchange {

Micros SteadyClock::now() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace ro400::exchange
