#pragma once
// The main window's model on its front-end loop, with the in-process
// simulated supply on COM1 under a fake clock: what the window does,
// without the window or a terminal.
#include <memory>
#include <string>

#include "exchange/clock.h"
#include "frontend/front_end_loop.h"
#include "model/main_model.h"
#include "sim/in_process_transport.h"

namespace ro400::testing {

struct ModelFixture {
    exchange::FakeClock clock;
    frontend::FrontEndLoop loop{clock, {}};
    sim::InProcessTransport& line;
    MainModel& model;

    explicit ModelFixture(sim::SimulatedSupply supply = sim::SimulatedSupply(),
                          sim::FaultPlan faults = {})
        : line(placeOnCom1(
            loop, std::make_unique<sim::InProcessTransport>(std::move(supply), clock, faults))),
          model(loop.model())
    {
        model.FormCreate();
        model.Timer2Timer();
    }

    // Lets the exchange on the line run to its end, as the window's driver
    // does, and what waited for it run.
    void finishExchange() { frontend::runOnFakeClock(loop, clock); }

    // A tick of the window's 250 ms retry timer while the cycle runs.
    void retryTick()
    {
        clock.advance(250 * exchange::kMillisecond);
        model.Timer1Timer();
        finishExchange();
    }

    const std::string& text(const char* name) const { return model.control(name).text; }
    bool shown(const char* name) const { return model.control(name).shown; }

private:
    static sim::InProcessTransport& placeOnCom1(frontend::FrontEndLoop& loop,
                                                std::unique_ptr<sim::InProcessTransport> line)
    {
        sim::InProcessTransport& placed = *line;
        loop.line().placeSimulated(1, std::move(line));
        return placed;
    }
};

}  // namespace ro400::testing
