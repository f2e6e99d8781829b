#pragma once
// The time the exchange engine goes by: a monotonic count of microseconds.
// Front ends give the machine's steady clock; tests give a clock they move.

#include <cstdint>

namespace ro400::exchange {

using Micros = std::int64_t;

inline constexpr Micros kMillisecond = 1000;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Micros now() const = 0;
};

// The machine's steady clock.
class SteadyClock final : public Clock {
public:
    Micros now() const override;
};

// A clock that moves only when told; for tests.
class FakeClock final : public Clock {
public:
    Micros now() const override { return now_; }
    void advance(Micros by) { now_ += by; }
    void set(Micros at) { now_ = at; }

private:
    Micros now_ = 0;
};

}  // namespace ro400::exchange
