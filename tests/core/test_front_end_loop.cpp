// The window's loop as every front end runs it, on the in-process
// simulated supply under a fake clock: events that arrive during an
// exchange wait for its end, the timers it orders, Save waiting for an
// idle line, the COM number that chooses the simulated supply or the real
// port, and the port a front end opens ahead of a try.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frontend/handlers.h"
#include "frontend/front_end_loop.h"
#include "sim/in_process_transport.h"
#include "tests/core/case_name.h"

using namespace ro400;
using namespace ro400::frontend;

namespace {

// A real port that is never there: it records what it was asked to open.
struct AbsentPort final : exchange::Transport {
    std::vector<std::string> opened;
    exchange::OpenResult open(const std::string& port) override
    {
        opened.push_back(port);
        return {exchange::OpenTrouble::Missing, "absent", port};
    }
    void write(const Bytes&) override {}
    void close() override {}
    Bytes takeArrived() override { return {}; }
};

// COMn leads to /dev/ttyUSB(n-1).
struct UsbNumbering final : exchange::PortDirectory {
    std::string deviceOf(int comNumber) override
    {
        return "/dev/ttyUSB" + std::to_string(comNumber - 1);
    }
};

struct LoopFixture {
    exchange::FakeClock clock;
    AbsentPort real;
    UsbNumbering numbering;
    FrontEndLoop loop;
    sim::InProcessTransport* supply = nullptr;

    explicit LoopFixture(int supplyOn = 1, bool opensPortsAhead = false, sim::FaultPlan faults = {})
        : loop(clock, {&real, &numbering, ',', opensPortsAhead})
    {
        auto line =
            std::make_unique<sim::InProcessTransport>(sim::SimulatedSupply(), clock, faults);
        supply = line.get();
        loop.line().placeSimulated(supplyOn, std::move(line));
        loop.handle("FormCreate");
        loop.handle("Timer2Timer");
        loop.takeChanges();
        loop.takeTimerOrders();
    }
    void finish() { runOnFakeClock(loop, clock); }
    const std::string& text(const char* name) const { return loop.model().control(name).text; }
};

}  // namespace

// ---- The queue ----

TEST(FrontEndLoop, EventsDuringAnExchangeRunAfterItInOrder)
{
    LoopFixture f;
    f.loop.event("Button1");
    ASSERT_FALSE(f.loop.idle());
    f.loop.event("ZELKO");
    f.loop.event("englisch");
    f.loop.setText("bst", "777");
    EXPECT_EQ(f.text("bst"), "");  // nothing ran while the Load was on the line
    f.finish();
    EXPECT_TRUE(f.loop.idle());
    EXPECT_EQ(f.text("sw"), "SW: 1.07/");                // the read-out came first,
    EXPECT_EQ(f.text("Button1"), "Load configuration");  // then the flag,
    EXPECT_EQ(f.text("bst"), "777");                     // then the typing over the factory value
}

TEST(FrontEndLoop, ALoadClickedDuringALoadRunsAgainAfterIt)
{
    LoopFixture f;
    f.loop.event("Button1");
    f.loop.event("Button1");
    f.finish();
    EXPECT_EQ(f.supply->supply().requests().size(), 4u);
}

// ---- The timers ----

struct TimerCase {
    const char* name;
    sim::Fault fault;
    std::vector<TimerOrder> orders;
};

class TimerOrders : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerOrders, AfterALoad)
{
    LoopFixture f(1, false, {GetParam().fault, 0});
    f.loop.event("Button1");
    std::vector<TimerOrder> orders = f.loop.takeTimerOrders();  // as a front end draws the click
    f.finish();
    for (TimerOrder& order : f.loop.takeTimerOrders())
        orders.push_back(order);
    EXPECT_EQ(orders, GetParam().orders);
    EXPECT_TRUE(f.loop.takeTimerOrders().empty());  // each order is given once
}

INSTANTIATE_TEST_SUITE_P(
    Loads, TimerOrders,
    ::testing::Values(
        // Timer3 stopped by the click, started by the read-out.
        TimerCase{"answered",
                  sim::Fault::None,
                  {{"Timer3", false, 5000, false}, {"Timer3", true, 5000, false}}},
        // The retry cycle starts: Timer1 ticks every 250 ms until stopped.
        TimerCase{"silent",
                  sim::Fault::Silence,
                  {{"Timer3", false, 5000, false}, {"Timer1", true, 250, true}}}),
    ro400::testing::CaseName());

TEST(FrontEndLoop, TheRetryCycleStopsItsTimerAfterItsLastTick)
{
    LoopFixture f(1, false, {sim::Fault::Silence, 0});
    f.loop.event("Button1");
    f.finish();
    f.loop.takeTimerOrders();
    for (int tick = 0; tick < 15; ++tick) {
        f.clock.advance(250 * exchange::kMillisecond);
        f.loop.event("Timer1");
        f.finish();
    }
    const std::vector<TimerOrder> orders = f.loop.takeTimerOrders();
    EXPECT_NE(std::find(orders.begin(), orders.end(), TimerOrder{"Timer1", false, 250, true}),
              orders.end());
    EXPECT_EQ(f.text("Label9"), "Kommunikation fehlgeschlagen!");
}

// ---- Save ----

TEST(FrontEndLoop, SaveWaitsForTheExchangeAndWritesOnlyWhenAllowed)
{
    LoopFixture f;
    int written = 0;
    f.loop.event("Button1");
    f.loop.save([&] { ++written; });
    EXPECT_EQ(written, 0);
    f.finish();
    EXPECT_EQ(written, 1);  // the read-out filled every field

    f.loop.setText("bst", "");
    f.loop.save([&] { ++written; });
    EXPECT_EQ(written, 1);
    EXPECT_EQ(f.text("Label9"), "Bitte alle Felder korrekt ausfüllen");
}

// ---- Which line a COM number leads to ----

TEST(FrontEndLoop, TheSimulatedSupplyAnswersOnItsComNumberOnly)
{
    LoopFixture f(3);
    f.loop.selectPort(2);  // COM3
    f.loop.event("Button1");
    f.finish();
    EXPECT_EQ(f.supply->supply().requests().size(), 2u);
    EXPECT_EQ(f.loop.model().runTimeView().port_name, "COM3");
    EXPECT_TRUE(f.real.opened.empty());

    f.loop.selectPort(1);  // COM2: the real port the numbering gives
    f.loop.event("Button1");
    f.finish();
    EXPECT_EQ(f.real.opened, std::vector<std::string>{"/dev/ttyUSB1"});
    EXPECT_EQ(f.loop.model().runTimeView().port_name, "/dev/ttyUSB1");
    EXPECT_EQ(f.supply->supply().requests().size(), 2u);
}

TEST(FrontEndLoop, NoSelectionKeepsTheLastPort)
{
    LoopFixture f(3);
    f.loop.selectPort(4);
    f.loop.event("Button1");
    f.finish();
    f.loop.selectPort(-1);
    f.loop.event("Button1");
    f.finish();
    EXPECT_EQ(f.real.opened, (std::vector<std::string>{"/dev/ttyUSB4", "/dev/ttyUSB4"}));
}

// ---- Ports opened ahead of a try ----

TEST(FrontEndLoop, APortOpenedAheadIsAskedForBeforeEachTryOnIt)
{
    LoopFixture f(3, true);
    f.loop.selectPort(0);  // COM1: a real port
    f.loop.event("Button1");
    f.loop.event("englisch");
    EXPECT_EQ(f.loop.portWanted(), 1);
    EXPECT_TRUE(f.real.opened.empty());
    EXPECT_EQ(f.text("Button1"), "Konfiguration laden");  // waits behind the Load
    f.loop.portReady();
    EXPECT_EQ(f.loop.portWanted(), 0);
    EXPECT_EQ(f.real.opened, std::vector<std::string>{"/dev/ttyUSB0"});
    EXPECT_EQ(f.text("Button1"), "Load configuration");

    // The simulated supply's COM number needs no port.
    f.loop.selectPort(2);
    f.loop.event("Button1");
    EXPECT_EQ(f.loop.portWanted(), 0);
    f.finish();
    EXPECT_EQ(f.supply->supply().requests().size(), 2u);
}

// ---- The handler table ----

TEST(HandlerTable, RunsEveryHandlerByNameAndRefusesOthers)
{
    LoopFixture f;
    for (const frontend::Handler& h : frontend::mainWindowHandlers()) {
        EXPECT_EQ(frontend::handlerNamed(h.name), &h);
        EXPECT_EQ(f.loop.handle(h.name), h.run != nullptr) << h.name;
        f.finish();
    }
    EXPECT_FALSE(f.loop.handle("nichts"));
    EXPECT_FALSE(f.loop.event("speicher_datei"));  // the front end's own dialog
    EXPECT_FALSE(f.loop.event("Label9"));
    EXPECT_EQ(frontend::handlerOfControl("BTNexit")->name, "senden");
    EXPECT_TRUE(frontend::handlerOfControl("Timer1")->usesLine);
    EXPECT_FALSE(frontend::handlerOfControl("ZELKO")->usesLine);
}
