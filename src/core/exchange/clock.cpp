/*
 * Gives the exchange engine the steady clock's time since its epoch, truncated to whole
 * microseconds.
 */
#include "exchange/clock.h"

#include <chrono>

namespace ro400::exchange {

Micros SteadyClock::now() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace ro400::exchange
