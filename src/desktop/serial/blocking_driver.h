#pragma once
// Runs the line pump by waiting for it on a terminal, for programs without
// an event loop (ro400ctl, the soak, the serial link of the tests): ppoll
// on the line's readable descriptor until the time the pump names, or the
// next tick of the engine's retry cycle.

#include "exchange/waiting_driver.h"

namespace ro400 {

class BlockingDriver final : public exchange::WaitingDriver {
public:
    // The line the engine writes on and the clock the engine was given.
    BlockingDriver(exchange::Transport& line, const exchange::Clock& clock)
        : WaitingDriver(line, clock)
    {
    }

private:
    void waitFor(exchange::Micros until, bool watchLine) override;
};

}  // namespace ro400
