#pragma once
// Runs an exchange engine's tries through the line pump by waiting for
// them: for programs without an event loop (ro400ctl, the soak, the serial
// link of the tests). The loop is the same on every system; how to wait
// for bytes or a time is each system's own (ppoll on a terminal, a COM
// port's wait on Windows).

#include <atomic>

#include "exchange/clock.h"
#include "exchange/exchange_engine.h"
#include "exchange/transport.h"

namespace ro400::exchange {

class WaitingDriver {
public:
    // The line the pump takes from and the clock the engine was given.
    WaitingDriver(Transport& line, const Clock& clock) : line_(line), clock_(clock) {}
    virtual ~WaitingDriver() = default;
    WaitingDriver(const WaitingDriver&) = delete;
    WaitingDriver& operator=(const WaitingDriver&) = delete;

    // The program is ending once interrupt is set (by a signal or console
    // handler): the try on the line is given up within its bounds
    // (ExchangeEngine::abandon) and no further try starts.
    void abandonWhen(const std::atomic<bool>* interrupt) { interrupt_ = interrupt; }

    // Until the try on the line (or the one request) has ended.
    void finishTry(ExchangeEngine& engine);
    // Until the engine is idle and its retry cycle has ended, ticking it
    // when due. stop, when given and set (from a signal handler, or by the
    // engine's client), ends the run between two tries.
    void run(ExchangeEngine& engine, const std::atomic<bool>* stop = nullptr);

protected:
    // Waits until bytes arrive (watchLine) or `until` comes; it may return
    // sooner (a signal, a step short enough to see a stop request): the
    // loop looks again.
    virtual void waitFor(Micros until, bool watchLine) = 0;

    Transport& line() { return line_; }
    const Clock& clock() const { return clock_; }

private:
    bool interrupted() const { return interrupt_ && interrupt_->load(); }

    Transport& line_;
    const Clock& clock_;
    const std::atomic<bool>* interrupt_ = nullptr;
};

}  // namespace ro400::exchange
