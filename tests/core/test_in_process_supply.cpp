// The simulated supply as an in-process transport under a fake clock: which
// bytes arrive, and when, for every fault; what the line drops as a serial
// port does; and the exchange engine running its roads over it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/core/case_name.h"
#include "exchange/exchange_engine.h"
#include "exchange/line_pump.h"
#include "sim/in_process_transport.h"

using namespace ro400;
using namespace ro400::sim;
using exchange::FakeClock;
using exchange::Micros;

namespace {

// Arrival times are Micros, so ms converts the delays in the cases below, and dividing by it, as
// the printer does, gives milliseconds.
constexpr Micros ms = exchange::kMillisecond;
// The requests the cases write; kFactoryWrite below is the third kind, a write that the supply
// answers with an acknowledgement.
const Bytes kIdentificationRequest{0xFF, 0xFF};
const Bytes kReadOutRequest{0xF8};
// The factory configuration as a write message.
const Bytes kFactoryWrite{0xF1, 0x00, 0x50, 0x00, 0xCC, 0xC0, 0x20, 0x00,
                          0x00, 0x00, 0x40, 0x01, 0xE2, 0x1E, 0xC1, 0x28};

// One delivery: the clock time it fell due and the bytes deliverDue handed over then. The
// defaulted == lets EXPECT_EQ compare whole vectors of them.
struct Arrival {
    Micros at;
    Bytes bytes;
    bool operator==(const Arrival&) const = default;
};

// Prints the time in milliseconds and each byte in hex; std::dec after every byte leaves the
// stream decimal for the next time printed, so a failed comparison reads plainly.
std::ostream& operator<<(std::ostream& out, const Arrival& a)
{
    out << a.at / ms << " ms:";
    for (const auto b : a.bytes)
        out << ' ' << std::hex << int(b) << std::dec;
    return out;
}

// Everything that arrives, stepping the clock to each delivery in turn.
std::vector<Arrival> arrivals(InProcessTransport& line, FakeClock& clock)
{
    std::vector<Arrival> got;
    // The loop ends once nextDelivery reports nothing pending. Setting the clock to each due time
    // before taking the bytes makes every chunk arrive exactly at its time, so a pause such as
    // Split's 60 ms shows as a second Arrival.
    while (const std::optional<Micros> at = line.nextDelivery()) {
        clock.set(*at);
        got.push_back({*at, line.deliverDue()});
    }
    return got;
}

// a is taken by value, so the caller's vector is never changed.
Bytes concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A supply built with its defaults, as every test here builds one; kId and kReadOut are its clean
// replies to the identification and read-out requests, from which the expected arrivals are made.
const SimulatedSupply kReference;
const Bytes kId = kReference.identificationReply().bytes;
const Bytes kReadOut = kReference.readOutReply().bytes;

// The expected times count from the write; the test adds the clock's start to them.
struct FaultCase {
    const char* name;
    FaultPlan plan;
    Bytes request;
    std::vector<Arrival> expected;  // times from the write
};

// Returns bytes from index from up to, but not including, to; the casts give iterator arithmetic a
// signed offset.
Bytes cut(const Bytes& b, std::size_t from, std::size_t to)
{
    return Bytes(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(to));
}

std::vector<FaultCase> faultCases()
{
    // The stale case's expectation: a second supply holds staleConfig of the reference
    // configuration, and its read-out is joined to the clean identification by
    // identificationWithStaleReadOut.
    const Bytes stale = [] {
        const SimulatedSupply other(kReference.model(), staleConfig(kReference.config()));
        return identificationWithStaleReadOut(kId, other.readOutReply().bytes);
    }();
    // The WrongCheck reply differs from the clean identification only in the lowest bit of its
    // last byte.
    Bytes wrongCheck = kId;
    wrongCheck.back() ^= 0x01;
    // In a plan the second field is how many replies are hit and the third a delay in ms: Late
    // delivers at 250 ms, and StaleReadOut answers a read-out request 40 ms late. Split sends the
    // read-out's first 16 bytes at once and the rest after the fourth field's 60 ms pause. BadAck
    // answers a write with the single byte 0x02 and leaves a read-out as it is.
    return {
        {"clean", {}, kIdentificationRequest, {{0, kId}}},
        {"silence", {Fault::Silence}, kIdentificationRequest, {}},
        {"late", {Fault::Late, 0, 250}, kIdentificationRequest, {{250 * ms, kId}}},
        {"split",
         {Fault::Split, 0, 250, 60},
         kReadOutRequest,
         {{0, cut(kReadOut, 0, 16)}, {60 * ms, cut(kReadOut, 16, kReadOut.size())}}},
        {"oversize",
         {Fault::Oversize},
         kIdentificationRequest,
         {{0, withContentFault(kReference.identificationReply(), Fault::Oversize).bytes}}},
        {"wrong check byte", {Fault::WrongCheck}, kIdentificationRequest, {{0, wrongCheck}}},
        {"bad acknowledgement", {Fault::BadAck}, kFactoryWrite, {{0, {0x02}}}},
        {"bad acknowledgement leaves other replies",
         {Fault::BadAck},
         kReadOutRequest,
         {{0, kReadOut}}},
        {"garbage",
         {Fault::Garbage},
         kIdentificationRequest,
         {{0, withContentFault(kReference.identificationReply(), Fault::Garbage).bytes}}},
        {"stale read-out, identification",
         {Fault::StaleReadOut},
         kIdentificationRequest,
         {{0, stale}}},
        {"stale read-out, read-out late",
         {Fault::StaleReadOut, 0, 40},
         kReadOutRequest,
         {{40 * ms, kReadOut}}},
    };
}

class FaultTiming : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTiming, RepliesArriveAsTheFaultShapesThem)
{
    const FaultCase& c = GetParam();
    FakeClock clock;
    // Starting at 1000 ms rather than zero shows that delays run from the write, not from the
    // clock's origin.
    clock.set(1000 * ms);
    InProcessTransport line(SimulatedSupply(), clock, c.plan);
    // open returns an OpenResult whose open() tells whether the port opened.
    ASSERT_TRUE(line.open("sim").open());
    line.write(c.request);
    std::vector<Arrival> expected = c.expected;
    for (Arrival& a : expected)
        a.at += 1000 * ms;
    EXPECT_EQ(arrivals(line, clock), expected);
}

INSTANTIATE_TEST_SUITE_P(InProcessSupply, FaultTiming, ::testing::ValuesIn(faultCases()),
                         ro400::testing::CaseName());

TEST(InProcessSupply, AFaultWithACountHitsOnlyThatManyReplies)
{
    FakeClock clock;
    // A count of 2 silences the first two replies only; the clock never moves, so the third reply
    // arrives at 0, and the supply records all three requests, silenced ones included.
    InProcessTransport line(SimulatedSupply(), clock, {Fault::Silence, 2});
    line.open("sim");
    for (int i = 0; i < 2; ++i) {
        line.write(kIdentificationRequest);
        EXPECT_EQ(line.nextDelivery(), std::nullopt);
    }
    line.write(kIdentificationRequest);
    EXPECT_EQ(arrivals(line, clock), (std::vector<Arrival>{{0, kId}}));
    EXPECT_EQ(line.supply().requests().size(), 3u);
}

TEST(InProcessSupply, PacedBytesTakeTheirTimeOnTheLine)
{
    FakeClock clock;
    // The fourth argument paces the line, so bytes take their transmission time instead of
    // arriving at once.
    InProcessTransport line(SimulatedSupply(), clock, {}, true);
    line.open("sim");
    line.write(kIdentificationRequest);
    // The two request bytes, then one reply byte every 10 bits at 9600 baud.
    const std::vector<Arrival> got = arrivals(line, clock);
    Bytes reply;
    for (std::size_t i = 0; i < got.size(); ++i) {
        // Reply byte i completes after the two request bytes and i + 1 reply bytes have crossed:
        // at 10 bits per byte and 9600 baud the first arrives at 3 × 10/9600 s, about 3125 µs. One
        // microsecond allows for rounding.
        EXPECT_NEAR(double(got[i].at), (2.0 + double(i) + 1) * kByteSeconds * 1e6, 1.0) << i;
        reply = concat(reply, got[i].bytes);
    }
    EXPECT_EQ(reply, kId);
}

TEST(InProcessSupply, BytesThatArrivedBeforeARequestAreDropped)
{
    // As the serial port's input flush: the rest of an earlier reply never
    // leads the reply to the next request.
    FakeClock clock;
    InProcessTransport line(SimulatedSupply(), clock);
    line.open("sim");
    // The identification reply falls due at once but is not taken; the read-out write 5 ms later
    // drops it, so only the read-out arrives.
    line.write(kIdentificationRequest);
    clock.advance(5 * ms);
    line.write(kReadOutRequest);
    EXPECT_EQ(line.deliverDue(), kReadOut);
}

TEST(InProcessSupply, AReplyStillOnItsWayArrivesAfterTheNextOpening)
{
    FakeClock clock;
    // Late with a count of 1: only this first reply is held back, until 250 ms.
    InProcessTransport line(SimulatedSupply(), clock, {Fault::Late, 1, 250});
    line.open("sim");
    line.write(kIdentificationRequest);
    clock.advance(150 * ms);
    EXPECT_TRUE(line.deliverDue().empty());
    // Closing hides the pending reply; reopening at 200 ms, before it falls due, keeps it, so it
    // still arrives at 250 ms.
    line.close();
    EXPECT_EQ(line.nextDelivery(), std::nullopt);  // nothing while closed
    clock.advance(50 * ms);
    line.open("sim");
    EXPECT_EQ(line.nextDelivery(), 250 * ms);
    clock.set(250 * ms);
    EXPECT_EQ(line.deliverDue(), kId);
}

TEST(InProcessSupply, BytesThatArrivedWhileClosedAreDroppedByTheOpening)
{
    FakeClock clock;
    InProcessTransport line(SimulatedSupply(), clock, {Fault::Late, 1, 250});
    line.open("sim");
    line.write(kIdentificationRequest);
    // Unlike the previous test, the reply falls due while the line is closed (300 ms > 250 ms), so
    // the opening drops it and nothing is ever delivered.
    line.close();
    clock.advance(300 * ms);
    EXPECT_TRUE(line.deliverDue().empty());
    line.open("sim");
    EXPECT_EQ(line.nextDelivery(), std::nullopt);
    EXPECT_TRUE(line.deliverDue().empty());
}

TEST(InProcessSupply, AnOpeningFailsOnDemandAndTheSupplyHearsNothing)
{
    FakeClock clock;
    InProcessTransport line(SimulatedSupply(), clock);
    // Every open now fails with this trouble until failOpens is given None.
    line.failOpens(exchange::OpenTrouble::Held);
    const exchange::OpenResult result = line.open("/dev/ttyUSB0");
    EXPECT_EQ(result.trouble, exchange::OpenTrouble::Held);
    EXPECT_FALSE(line.isOpen());
    // A write on a line that did not open never reaches the supply, yet port() still names the
    // device asked for.
    line.write(kIdentificationRequest);
    EXPECT_TRUE(line.supply().requests().empty());
    EXPECT_EQ(line.port(), "/dev/ttyUSB0");

    line.failOpens(exchange::OpenTrouble::None);
    EXPECT_TRUE(line.open("/dev/ttyUSB0").open());
}

TEST(InProcessSupply, StoreOtherAcknowledgesButKeepsOtherHours)
{
    FakeClock clock;
    // StoreOther acknowledges the write with kWriteAccepted, but the supply then stores the
    // default operating hours plus one, not what was written.
    InProcessTransport line(SimulatedSupply(), clock, {Fault::StoreOther});
    line.open("sim");
    line.write(kFactoryWrite);
    EXPECT_EQ(line.deliverDue(), Bytes{kWriteAccepted});
    EXPECT_EQ(line.supply().config().operatingHours, StoredConfig{}.operatingHours + 1);
}

TEST(InProcessSupply, AnUnfinishedRequestIsRecordedOnceTheLineIsQuiet)
{
    FakeClock clock;
    InProcessTransport line(SimulatedSupply(), clock);
    line.open("sim");
    // Half of the identification request: it is not recorded at once, and only after 10 ms without
    // more bytes does the next deliverDue record it, as Other.
    line.write({0xFF});
    EXPECT_TRUE(line.supply().requests().empty());
    clock.advance(10 * ms);
    line.deliverDue();
    ASSERT_EQ(line.supply().requests().size(), 1u);
    EXPECT_EQ(line.supply().requests()[0].kind, RequestKind::Other);
}

// ---- The exchange engine over the in-process supply ----

struct Recorder : exchange::RoadClient {
    // The client's callbacks in the order the engine made them, for comparing whole runs.
    std::vector<std::string> heard;
    Bytes readout;
    // Every try is allowed and names the port "sim".
    bool tryBegins(exchange::Road) override { return true; }
    std::string portForTry() override { return "sim"; }
    void identificationMissing(const Bytes& reply) override
    {
        heard.push_back("no identification (" + std::to_string(reply.size()) + " bytes)");
    }
    exchange::NextStep identified(const Identification&, exchange::Road) override
    {
        heard.push_back("identified");
        // Each identification leads straight to a read-out.
        return exchange::NextStep::readOut();
    }
    bool readoutReceived(const Bytes& reply) override
    {
        heard.push_back("read-out (" + std::to_string(reply.size()) + " bytes)");
        readout = reply;
        // A read-out is accepted when it holds at least 31 bytes, the size of the clean read-out.
        return reply.size() >= 31;
    }
    void communicationFailing() override { heard.push_back("failing"); }
};

// Drives the engine as a front end would, the clock jumping to whatever is
// due next: bytes, the engine's deadline, or the next tick.
void runUntilIdle(exchange::ExchangeEngine& engine, InProcessTransport& line, FakeClock& clock)
{
    // The step bound turns an engine that never goes idle into a failure instead of a hang.
    for (int step = 0; step < 10000; ++step) {
        // While busy, the jump goes to the engine's deadline; while idle, to the next retry tick;
        // when neither is due the run is over.
        std::optional<Micros> next = engine.busy() ? engine.deadline() : engine.nextTickAt();
        if (!next)
            return;
        // Bytes that fall due before the deadline are met first, so the engine sees them at their
        // own time.
        if (engine.busy())
            if (const auto bytes = line.nextDelivery(); bytes && *bytes < *next)
                next = bytes;
        // max keeps the clock from going backwards when a time is already past.
        clock.set(std::max(clock.now(), *next));
        if (!engine.busy()) {
            engine.tick();
            continue;
        }
        // Bytes go to the engine before deadlinePassed, which is called after every busy jump,
        // whether the jump was to bytes or to the deadline.
        if (const Bytes bytes = line.deliverDue(); !bytes.empty())
            engine.received(bytes);
        engine.deadlinePassed();
    }
    FAIL() << "the engine never became idle";
}

TEST(EngineOverInProcessSupply, ALoadReadsTheStoredConfiguration)
{
    FakeClock clock;
    // A paced line, so the bytes take their real time to arrive.
    InProcessTransport line(SimulatedSupply(), clock, {}, true);
    Recorder client;
    exchange::ExchangeEngine engine(line, clock, client);
    engine.start(exchange::Road::Load);
    runUntilIdle(engine, line, clock);
    EXPECT_EQ(client.heard, (std::vector<std::string>{"identified", "read-out (31 bytes)"}));
    EXPECT_EQ(client.readout, kReadOut);
    // After a successful Load the line is closed again and no retry cycle remains.
    EXPECT_FALSE(line.isOpen());
    EXPECT_FALSE(engine.retryCycleActive());
}

TEST(EngineOverInProcessSupply, ASplitIdentificationIsCutAtThePauseAndRetried)
{
    // The first reply pauses 60 ms halfway: the 20 ms gap ends the read
    // with two bytes; the next tick meets a clean supply.
    FakeClock clock;
    // A count of 1 splits only the first reply; the retry meets a clean supply.
    InProcessTransport line(SimulatedSupply(), clock, {Fault::Split, 1, 250, 60});
    Recorder client;
    exchange::ExchangeEngine engine(line, clock, client);
    engine.start(exchange::Road::Load);
    runUntilIdle(engine, line, clock);
    EXPECT_EQ(client.heard, (std::vector<std::string>{"no identification (2 bytes)", "identified",
                                                      "read-out (31 bytes)"}));
}

TEST(EngineOverInProcessSupply, ASilentSupplyEndsInFailingCommunication)
{
    FakeClock clock;
    // With no count, every reply is silenced, so each try fails.
    InProcessTransport line(SimulatedSupply(), clock, {Fault::Silence});
    Recorder client;
    exchange::ExchangeEngine engine(line, clock, client);
    engine.start(exchange::Road::Load);
    runUntilIdle(engine, line, clock);
    ASSERT_FALSE(client.heard.empty());
    EXPECT_EQ(client.heard.back(), "failing");
    // The button's try and fifteen ticks, each an identification request.
    EXPECT_EQ(line.supply().requests().size(), 16u);
}

// ---- The pump, waking only when the engine acts ----

// The same roads as runUntilIdle, but through the pump, the clock jumping
// only to the times it names; the tries' ends and the pump's wakes noted.
struct PumpRun {
    // What both drivers must agree on: the callbacks, the clock time each try ended, and how many
    // requests the supply got; wakes counts the pump's calls only.
    std::vector<std::string> heard;
    std::vector<Micros> tryEnds;
    std::size_t requests = 0;
    int wakes = 0;
};

// Adds the clock time of each try's end to what Recorder hears, so the two drivers can be compared
// to the microsecond.
struct EndRecorder : Recorder {
    explicit EndRecorder(const FakeClock& clock) : clock(clock) {}
    void tryEnded(exchange::Road) override { ends.push_back(clock.now()); }
    const FakeClock& clock;
    std::vector<Micros> ends;
};

// One Load on a paced line, driven either by runUntilIdle, which jumps to every delivery, or
// through the pump. The pump branch jumps to the next tick while idle and to pump.wakeAt while
// busy, so it assumes the pump names a wake time whenever the engine is busy.
PumpRun runLoad(const FaultPlan& faults, bool throughPump)
{
    FakeClock clock;
    InProcessTransport line(SimulatedSupply(), clock, faults, true);
    EndRecorder client(clock);
    exchange::ExchangeEngine engine(line, clock, client);
    exchange::LinePump pump(engine, line, clock);
    PumpRun run;
    engine.start(exchange::Road::Load);
    if (!throughPump) {
        runUntilIdle(engine, line, clock);
    } else {
        while (engine.busy() || engine.nextTickAt()) {
            if (!engine.busy()) {
                clock.set(std::max(clock.now(), *engine.nextTickAt()));
                engine.tick();
                continue;
            }
            clock.set(std::max(clock.now(), *pump.wakeAt()));
            pump.pump();
            ++run.wakes;
        }
    }
    run.heard = client.heard;
    run.tryEnds = client.ends;
    run.requests = line.supply().requests().size();
    return run;
}

struct PumpCase {
    std::string name;
    FaultPlan faults;
};

std::ostream& operator<<(std::ostream& out, const PumpCase& c) { return out << c.name; }

class PumpWakes : public ::testing::TestWithParam<PumpCase> {};

TEST_P(PumpWakes, EveryTryEndsAsIfThePumpHadWokenForEachByte)
{
    // The run that meets every delivery is the reference; the pumped run must hear the same
    // callbacks, end each try at the same time and send as many requests.
    const PumpRun eachByte = runLoad(GetParam().faults, false);
    const PumpRun pumped = runLoad(GetParam().faults, true);
    EXPECT_EQ(pumped.heard, eachByte.heard);
    EXPECT_EQ(pumped.tryEnds, eachByte.tryEnds);
    EXPECT_EQ(pumped.requests, eachByte.requests);
}

INSTANTIATE_TEST_SUITE_P(
    EngineOverInProcessSupply, PumpWakes,
    ::testing::Values(PumpCase{"clean", {}}, PumpCase{"split past the pause bound", {Fault::Split, 1, 250, 60}},
                      PumpCase{"split within the pause bound", {Fault::Split, 0, 250, 15}},
                      PumpCase{"late once", {Fault::Late, 1, 250}},
                      PumpCase{"oversize", {Fault::Oversize, 1}},
                      PumpCase{"stale read-out", {Fault::StaleReadOut, 1, 120}},
                      PumpCase{"garbage once", {Fault::Garbage, 1}}),
    ro400::testing::CaseName{});

TEST(EngineOverInProcessSupply, ThePumpWakesOncePerReplyNotPerByte)
{
    // On a clean Load over the paced line the bytes arrive one by one, yet the pump wakes twice:
    // once for the identification reply and once for the 31-byte read-out.
    const PumpRun run = runLoad({}, true);
    ASSERT_EQ(run.heard, (std::vector<std::string>{"identified", "read-out (31 bytes)"}));
    EXPECT_EQ(run.wakes, 2);
}

}  // namespace
