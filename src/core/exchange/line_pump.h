#pragma once
// The one pump between a line and the exchange engine: it takes what the
// line brought and tells the engine when its read bound has passed. Every
// front end runs its exchanges through one: the window on its event loop
// (a descriptor notifier and a timer at wakeAt), ro400ctl by waiting in
// poll until wakeAt, the page on a JavaScript timer and the bytes Web
// Serial hands it, tests by moving a fake clock to wakeAt.

#include <optional>

#include "exchange/clock.h"
#include "exchange/exchange_engine.h"
#include "exchange/transport.h"

namespace ro400::exchange {

class LinePump {
public:
    // The engine's own transport and clock.
    LinePump(ExchangeEngine& engine, Transport& line, const Clock& clock);

    // When pump() is due next: when the engine acts, on its read deadline
    // or on the bytes the line knows to come before it; nothing while no
    // read waits.
    std::optional<Micros> wakeAt() const;
    // Hands the engine the bytes that have arrived (bytes waiting when the
    // bound ran out still count), then the passing of its deadline.
    void pump();

private:
    ExchangeEngine& engine_;
    Transport& line_;
    const Clock& clock_;
};

}  // namespace ro400::exchange
