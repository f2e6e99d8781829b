#pragma once
// Runs the line pump (exchange/line_pump.h) over a COM port by waiting for
// it: for programs without an event loop (ro400ctl on Windows, the tests).
// Waits on the port until bytes come or the time the pump names, or for
// the next tick of the engine's retry cycle.

#include <atomic>

#include "exchange/clock.h"
#include "exchange/exchange_engine.h"
#include "serial/com_port.h"

namespace ro400::windows {

class ComPortDriver {
public:
    // The port the engine writes on and the clock the engine was given.
    ComPortDriver(ComPortTransport& port, const exchange::Clock& clock);
    // The same where the engine's transport wraps the port (a trace): the
    // pump takes from line, the wait watches port.
    ComPortDriver(exchange::Transport& line, ComPortTransport& port, const exchange::Clock& clock);
    ~ComPortDriver();
    ComPortDriver(const ComPortDriver&) = delete;
    ComPortDriver& operator=(const ComPortDriver&) = delete;

    // The program is ending once interrupt is set (by a console control
    // handler): the try on the line is given up within its bounds
    // (ExchangeEngine::abandon) and no further try starts.
    void abandonWhen(const std::atomic<bool>* interrupt) { interrupt_ = interrupt; }

    // Until the try on the line (or the one request) has ended.
    void finishTry(exchange::ExchangeEngine& engine);
    // Until the engine is idle and its retry cycle has ended, ticking it
    // when due. stop, when given and set, ends the run between two tries.
    void run(exchange::ExchangeEngine& engine, const std::atomic<bool>* stop = nullptr);

private:
    // Waits until bytes arrive (watchLine) or `until` comes, but no longer
    // than a stop request may wait.
    void waitFor(exchange::Micros until, bool watchLine);

    bool interrupted() const { return interrupt_ && interrupt_->load(); }

    exchange::Transport& line_;
    ComPortTransport& port_;
    const exchange::Clock& clock_;
    const std::atomic<bool>* interrupt_ = nullptr;
};

}  // namespace ro400::windows
