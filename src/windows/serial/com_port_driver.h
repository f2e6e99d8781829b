#pragma once
// Runs the line pump (exchange/line_pump.h) over a COM port by waiting for
// it: for programs without an event loop (ro400ctl on Windows, the tests).
// Waits on the port until bytes come or the time the pump names, or for
// the next tick of the engine's retry cycle.

#include "exchange/waiting_driver.h"
#include "serial/com_port.h"

namespace ro400::windows {

class ComPortDriver final : public exchange::WaitingDriver {
public:
    // The port the engine writes on and the clock the engine was given.
    ComPortDriver(ComPortTransport& port, const exchange::Clock& clock);
    // The same where the engine's transport wraps the port (a trace): the
    // pump takes from line, the wait watches port.
    ComPortDriver(exchange::Transport& line, ComPortTransport& port, const exchange::Clock& clock);
    ~ComPortDriver() override;

private:
    // Waits until bytes arrive (watchLine) or `until` comes, but no longer
    // than a stop request may wait.
    void waitFor(exchange::Micros until, bool watchLine) override;

    ComPortTransport& port_;
};

}  // namespace ro400::windows
