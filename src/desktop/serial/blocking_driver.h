#pragma once
// Runs the line pump (exchange/line_pump.h) by waiting for it: for
// programs without an event loop (ro400ctl, the soak, the serial link of
// the tests). Waits in ppoll on the line's readable descriptor until the
// time the pump names, or the next tick of the engine's retry cycle.

#include <atomic>

#include "exchange/clock.h"
#include "exchange/exchange_engine.h"
#include "exchange/transport.h"

namespace ro400 {

class BlockingDriver {
public:
    // The line the engine writes on and the clock the engine was given.
    BlockingDriver(exchange::Transport& line, const exchange::Clock& clock);

    // The program is ending once interrupt is set (by a signal handler): the
    // try on the line is given up within its bounds (ExchangeEngine::abandon)
    // and no further try starts.
    void abandonWhen(const std::atomic<bool>* interrupt) { interrupt_ = interrupt; }

    // Until the try on the line (or the one request) has ended.
    void finishTry(exchange::ExchangeEngine& engine);
    // Until the engine is idle and its retry cycle has ended, ticking it
    // when due. stop, when given and set (from a signal handler, or by the
    // engine's client), ends the run between two tries.
    void run(exchange::ExchangeEngine& engine, const std::atomic<bool>* stop = nullptr);

private:
    // Waits until bytes arrive or `until` comes; false when interrupted.
    void waitFor(exchange::Micros until, bool watchLine);

    bool interrupted() const { return interrupt_ && interrupt_->load(); }

    exchange::Transport& line_;
    const exchange::Clock& clock_;
    const std::atomic<bool>* interrupt_ = nullptr;
};

}  // namespace ro400
