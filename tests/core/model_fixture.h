#pragma once
// The main window's model on the in-process simulated supply under a fake
// clock: what the window does, without the window or a terminal.
#include <optional>
#include <string>

#include "exchange/clock.h"
#include "model/main_model.h"
#include "sim/fast_forward.h"
#include "sim/in_process_transport.h"

namespace ro400::testing {

struct ModelFixture {
    exchange::FakeClock clock;
    sim::InProcessTransport line;
    MainModel model;

    explicit ModelFixture(sim::SimulatedSupply supply = sim::SimulatedSupply(),
                          sim::FaultPlan faults = {})
        : line(std::move(supply), clock, faults),
          model(line, clock, {',', [] { return std::optional<std::string>("COM1"); }})
    {
        model.FormCreate();
        model.Timer2Timer();
    }

    // Lets the exchange on the line run to its end, as the window's wait
    // does, then runs what was queued meanwhile.
    void finishExchange()
    {
        sim::fastForward(model.engine(), line, clock);
        model.runQueued();
    }

    // A tick of the window's 250 ms retry timer while the cycle runs.
    void retryTick()
    {
        clock.advance(250 * exchange::kMillisecond);
        model.Timer1Timer();
        finishExchange();
    }

    const std::string& text(const char* name) const { return model.control(name).text; }
    bool shown(const char* name) const { return model.control(name).shown; }
};

}  // namespace ro400::testing
