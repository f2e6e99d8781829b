#pragma once
// Runs an exchange on the in-process line to its end under a fake clock:
// the clock jumps to whatever comes first, the supply's next bytes or the
// engine's deadline. Tests and the WebAssembly check use it; a front end on
// a real clock waits for the same two events instead.

#include "exchange/clock.h"
#include "exchange/exchange_engine.h"
#include "sim/in_process_transport.h"

namespace ro400::sim {

void fastForward(exchange::ExchangeEngine& engine, InProcessTransport& line,
                 exchange::FakeClock& clock);

}  // namespace ro400::sim
