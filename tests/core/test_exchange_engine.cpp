// The exchange engine under a fake clock, against a line the test answers by
// hand: the read bounds, the roads of a Load and a Send, the retry cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/case_name.h"
#include "exchange/exchange_engine.h"

using namespace ro400;
using namespace ro400::exchange;

namespace {

// Lets durations read as 150 * ms.
constexpr Micros ms = kMillisecond;

// The line: records what the engine does with it.
struct RecordingLine : Transport {
    std::vector<Bytes> writes;
    int opens = 0;
    bool isOpen = false;
    // Tests that need a failed open set this field; the others rely on its default result, which
    // opens the port.
    OpenResult openResult;

    OpenResult open(const std::string&) override
    {
        ++opens;
        // isOpen follows the result given out, so the tests can check that the engine closed the
        // port at the end.
        isOpen = openResult.open();
        return openResult;
    }
    void write(const Bytes& bytes) override { writes.push_back(bytes); }
    void close() override { isOpen = false; }
    Bytes takeArrived() override { return {}; }  // replies are handed to the engine directly
};

// Answers the engine's questions as a test sets it up and records what it hears.
struct ScriptedClient : RoadClient {
    // Each hook below records its name in heard and returns the field a test has set, so a test
    // can steer the road and then check the order of calls. tryBegins returning false stops a try
    // before the port is opened.
    bool begin = true;
    // identified answers with this step: read the read-out (the default), write a message, or
    // refuse.
    NextStep next = NextStep::readOut();
    bool takeReadout = true;
    // openFailed returning false ends the road instead of counting as no answer.
    bool goOnAfterOpenFailure = true;
    std::vector<std::string> heard;
    Bytes readout;
    bool acknowledged = false;

    bool tryBegins(Road) override
    {
        heard.push_back("begins");
        return begin;
    }
    // Any name serves, since RecordingLine ignores it.
    std::string portForTry() override { return "/dev/ttyUSB0"; }
    bool openFailed(const OpenResult&) override
    {
        heard.push_back("open failed");
        return goOnAfterOpenFailure;
    }
    void identificationMissing(const Bytes&) override { heard.push_back("no identification"); }
    NextStep identified(const Identification&, Road) override
    {
        heard.push_back("identified");
        return next;
    }
    bool readoutReceived(const Bytes& reply) override
    {
        heard.push_back("read-out");
        readout = reply;
        return takeReadout;
    }
    void writeAnswered(const Bytes&, bool ack) override
    {
        heard.push_back(ack ? "acknowledged" : "not acknowledged");
        acknowledged = ack;
    }
    void communicationFailing() override { heard.push_back("failing"); }
};

// The last byte is the XOR of the three before it.
const Bytes kIdentification{0xE4, 0x03, 0x85, 0xE4 ^ 0x03 ^ 0x85};

struct EngineFixture : ::testing::Test {
    FakeClock clock;
    RecordingLine line;
    ScriptedClient client;
    // Declared after the line, clock and client it takes, so those are built first.
    ExchangeEngine engine{line, clock, client};

    // Moves the clock to the engine's deadline and lets it pass.
    void runOutTheRead()
    {
        ASSERT_TRUE(engine.deadline().has_value());
        // Jumps straight to the deadline, so the read ends by its gap or its total bound, never by
        // more bytes.
        clock.set(*engine.deadline());
        engine.deadlinePassed();
    }
    void answer(const Bytes& reply)
    {
        // 5 ms is well within the 20 ms gap seen in the read cases, so the bytes belong to the
        // current read.
        clock.advance(5 * ms);
        engine.received(reply);
        // A full reply ends the read on its own; a shorter one waits out its gap, which the
        // fixture lets pass at once.
        if (engine.busy() && reply.size() < kMaxReplyBytes)
            runOutTheRead();
    }
    void silence() { runOutTheRead(); }
    void tickAtItsTime()
    {
        // Ticks come exactly when the engine asks for them, as the window's timer would deliver
        // them.
        ASSERT_TRUE(engine.nextTickAt().has_value());
        clock.set(*engine.nextTickAt());
        engine.tick();
    }
};

TEST_F(EngineFixture, aLoadAsksForTheReadOutAfterTheIdentificationAndClosesThePort)
{
    engine.start(Road::Load);
    EXPECT_TRUE(engine.busy());
    answer(kIdentification);
    answer(Bytes(31, 0x11));
    EXPECT_FALSE(engine.busy());
    // The first write opens the try; the second, sent only after the identification, asks for the
    // read-out.
    EXPECT_EQ(line.writes, (std::vector<Bytes>{{0xFF, 0xFF}, {0xF8}}));
    EXPECT_EQ(client.heard, (std::vector<std::string>{"begins", "identified", "read-out"}));
    EXPECT_EQ(client.readout, Bytes(31, 0x11));
    EXPECT_FALSE(line.isOpen);
    EXPECT_FALSE(engine.retryCycleActive());
}

TEST_F(EngineFixture, aSendWritesTheMessageAndReadsTheAcknowledgement)
{
    client.next = NextStep::write(Bytes(16, 0x22));
    engine.start(Road::Send);
    answer(kIdentification);
    // A single 0x01 acknowledges; the next test shows that 0x00 does not.
    answer({0x01});
    EXPECT_EQ(line.writes.back(), Bytes(16, 0x22));
    EXPECT_TRUE(client.acknowledged);
    EXPECT_FALSE(engine.retryCycleActive());
    EXPECT_FALSE(line.isOpen);
}

TEST_F(EngineFixture, anAcknowledgementOtherThanOneStartsTheRetryCycle)
{
    client.next = NextStep::write(Bytes(16, 0x22));
    engine.start(Road::Send);
    answer(kIdentification);
    answer({0x00});
    EXPECT_EQ(client.heard.back(), "not acknowledged");
    EXPECT_TRUE(engine.retryCycleActive());
}

TEST_F(EngineFixture, aRefusalAfterTheIdentificationWritesNothingAndLeavesTheCycle)
{
    client.next = NextStep::refuse();
    engine.start(Road::Send);
    answer(kIdentification);
    // Only the identification request went out, with no message after it.
    EXPECT_EQ(line.writes.size(), 1u);
    EXPECT_FALSE(engine.retryCycleActive());
    EXPECT_FALSE(line.isOpen);
}

TEST_F(EngineFixture, aTryRefusedBeforeItBeginsNeverOpensThePort)
{
    client.begin = false;
    engine.start(Road::Send);
    // Refusing the begin means the port is never opened and nothing is written.
    EXPECT_EQ(line.opens, 0);
    EXPECT_FALSE(engine.busy());
}

// ---- Read bounds ----

struct Arrival {
    Micros at;  // since the request was written
    int bytes;
};
struct ReadCase {
    const char* name;
    std::vector<Arrival> arrivals;
    std::size_t replyBytes;
    Micros endsAt;
};

// Adds a parameter to the engine fixture, so each read case runs on a fresh engine and clock.
class ReadBounds : public EngineFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadBounds, theReadEndsAtTheFirstBoundItMeets)
{
    const ReadCase& c = GetParam();
    client.next = NextStep::readOut();
    engine.start(Road::Identify);
    const Micros start = clock.now();
    for (const Arrival& a : c.arrivals) {
        // The engine is asked to end the read whenever its deadline comes first.
        while (engine.busy() && *engine.deadline() <= start + a.at) {
            clock.set(*engine.deadline());
            engine.deadlinePassed();
        }
        // Once the read has ended, later arrivals are never delivered.
        if (!engine.busy())
            break;
        clock.set(start + a.at);
        engine.received(Bytes(std::size_t(a.bytes), 0x55));
    }
    // After the last arrival, the read runs out through its deadlines.
    while (engine.busy()) {
        clock.set(*engine.deadline());
        engine.deadlinePassed();
    }
    EXPECT_EQ(engine.lastReply().size(), c.replyBytes);
    EXPECT_EQ(clock.now() - start, c.endsAt);
}

// The cases bear out a 20 ms gap and a 150 ms total bound. Four bytes at 10 ms end at 30 ms.
// Pieces at 10, 25 and 44 ms end 20 ms after the last, at 64. A 21 ms pause after the first bytes
// cuts the read at 30. Bytes every 15 ms never leave a gap, so the read stops at 150. Sixty bytes
// arriving at once are cut to 50 and end the read at 10 ms.
INSTANTIATE_TEST_SUITE_P(
    Engine, ReadBounds,
    ::testing::Values(ReadCase{"silence", {}, 0, 150 * ms},
                      ReadCase{"gap after the last byte", {{10 * ms, 4}}, 4, 30 * ms},
                      ReadCase{"bytes in pieces within the gap",
                               {{10 * ms, 2}, {25 * ms, 2}, {44 * ms, 1}},
                               5,
                               64 * ms},
                      ReadCase{"a pause longer than the gap cuts the reply",
                               {{10 * ms, 2}, {31 * ms, 2}},
                               2,
                               30 * ms},
                      ReadCase{"a trickle ends at the total bound",
                               {{0, 1}, {15 * ms, 1}, {30 * ms, 1}, {45 * ms, 1}, {60 * ms, 1},
                                {75 * ms, 1}, {90 * ms, 1}, {105 * ms, 1}, {120 * ms, 1},
                                {135 * ms, 1}, {149 * ms, 1}},
                               11,
                               150 * ms},
                      ReadCase{"fifty bytes end the read at once", {{10 * ms, 60}}, 50, 10 * ms}),
    ro400::testing::CaseName());

// ---- Retry cycle ----

TEST_F(EngineFixture, aSilentSupplyEndsInFailingCommunicationAfterFifteenTicks)
{
    engine.start(Road::Load);
    silence();
    ASSERT_TRUE(engine.retryCycleActive());
    // The first tick is due kRetryInterval after the silent try ended.
    EXPECT_EQ(*engine.nextTickAt(), clock.now() + kRetryInterval);
    for (int tick = 1; tick <= kRetryLimit; ++tick) {
        ASSERT_TRUE(engine.retryCycleActive()) << "tick " << tick;
        tickAtItsTime();
        silence();
    }
    EXPECT_FALSE(engine.retryCycleActive());
    // When the cycle ends in failure, the count goes back to 0.
    EXPECT_EQ(engine.retryCount(), 0);
    // Each tick writes one request, so there are kRetryLimit writes on top of the first try, and
    // "failing" is heard once, at the very end.
    EXPECT_EQ(line.writes.size(), std::size_t(1 + kRetryLimit));
    EXPECT_EQ(std::count(client.heard.begin(), client.heard.end(), "failing"), 1);
    EXPECT_EQ(client.heard.back(), "failing");
}

TEST_F(EngineFixture, aTickThatSucceedsStillCounts)
{
    engine.start(Road::Load);
    silence();
    tickAtItsTime();
    answer(kIdentification);
    answer(Bytes(31, 0x11));
    EXPECT_FALSE(engine.retryCycleActive());
    // The successful tick ends the cycle, but its count stays at 1.
    EXPECT_EQ(engine.retryCount(), 1);
}

TEST_F(EngineFixture, aCommandDuringTheCycleKeepsItsRhythmAndCount)
{
    engine.start(Road::Load);
    silence();
    tickAtItsTime();
    silence();
    const Micros next = *engine.nextTickAt();
    // A command started by hand between ticks must not shift the next tick or add to the count.
    clock.advance(30 * ms);
    engine.start(Road::Load);
    silence();
    EXPECT_EQ(*engine.nextTickAt(), next);
    EXPECT_EQ(engine.retryCount(), 1);
}

TEST_F(EngineFixture, aTickDuringATryRunsWhenTheTryEnds)
{
    engine.start(Road::Load);
    silence();
    clock.set(*engine.nextTickAt());
    engine.tick();  // its try is on the line
    // This tick finds the previous try still on the line, so it waits and runs when silence ends
    // that try, which makes the third write.
    engine.tick();  // waits for it
    EXPECT_EQ(line.writes.size(), 2u);
    silence();
    EXPECT_EQ(line.writes.size(), 3u);
    EXPECT_TRUE(engine.busy());
}

TEST_F(EngineFixture, aTickWaitingWhenTheCycleEndsIsDropped)
{
    engine.start(Road::Load);
    silence();
    tickAtItsTime();
    engine.tick();
    answer(kIdentification);
    answer(Bytes(31, 0x11));
    EXPECT_FALSE(engine.busy());
    // The waiting tick is dropped because the successful try ended the cycle.
    EXPECT_EQ(line.writes.size(), 3u);  // FF FF, FF FF, F8: no further try
}

TEST_F(EngineFixture, aPortThatDoesNotOpenCountsAsNoAnswer)
{
    // A failed open counts as a try with no identification: nothing is written, and the retry
    // cycle starts.
    line.openResult = {OpenTrouble::Missing, "No such file or directory"};
    engine.start(Road::Load);
    EXPECT_FALSE(engine.busy());
    EXPECT_TRUE(line.writes.empty());
    EXPECT_TRUE(engine.retryCycleActive());
    EXPECT_EQ(engine.lastOpen().trouble, OpenTrouble::Missing);
    EXPECT_EQ(client.heard,
              (std::vector<std::string>{"begins", "open failed", "no identification"}));
}

TEST_F(EngineFixture, aClientMayEndTheRoadWhenThePortDoesNotOpen)
{
    line.openResult = {OpenTrouble::PermissionDenied, "Permission denied"};
    client.goOnAfterOpenFailure = false;
    engine.start(Road::Load);
    // With openFailed returning false, the road ends without entering the retry cycle.
    EXPECT_FALSE(engine.retryCycleActive());
}

TEST_F(EngineFixture, bytesOutsideARequestAreDropped)
{
    // Bytes arriving before any request are dropped, so they cannot spoil the first read and the
    // identification is heard as usual.
    engine.received({0xE4, 0x03});
    engine.start(Road::Load);
    answer(kIdentification);
    EXPECT_EQ(client.heard, (std::vector<std::string>{"begins", "identified"}));
}

}  // namespace

// Where a try stands when the program has to end.
enum class AbandonedAt { Identification, ReadOut, Acknowledgement, BetweenRetries };

// Each step runs on a fresh engine fixture.
struct AbandonFixture : EngineFixture, ::testing::WithParamInterface<AbandonedAt> {};

// Given up at any step: the port is closed, nothing more is written or heard
// by the client, later bytes and deadlines are ignored, no tick is due.
TEST_P(AbandonFixture, anAbandonedTryClosesThePortAndGoesNoFurther)
{
    const AbandonedAt at = GetParam();
    if (at == AbandonedAt::Acknowledgement)
        client.next = NextStep::write(Bytes(16, 0x22));
    engine.start(at == AbandonedAt::Acknowledgement ? Road::Send : Road::Load);
    // For BetweenRetries, silence fails the Load and leaves the cycle waiting for its tick.
    // ReadOut and Acknowledgement reach their step by answering the identification.
    if (at == AbandonedAt::BetweenRetries)
        silence();
    else if (at != AbandonedAt::Identification)
        answer(kIdentification);
    // Taken before abandoning, so that anything the engine did afterwards would show as extra
    // writes or calls.
    const std::size_t writes = line.writes.size();
    const std::size_t heard = client.heard.size();

    engine.abandon();
    // Late bytes and a passing deadline after the abandon must change nothing.
    engine.received(kIdentification);
    engine.deadlinePassed();

    EXPECT_FALSE(engine.busy());
    EXPECT_FALSE(line.isOpen);
    EXPECT_FALSE(engine.deadline().has_value());
    EXPECT_FALSE(engine.nextTickAt().has_value());
    EXPECT_FALSE(engine.retryCycleActive());
    EXPECT_EQ(line.writes.size(), writes);
    EXPECT_EQ(client.heard.size(), heard);
}

// Runs the abandon test at each of the four steps.
INSTANTIATE_TEST_SUITE_P(Steps, AbandonFixture,
                         ::testing::Values(AbandonedAt::Identification, AbandonedAt::ReadOut,
                                           AbandonedAt::Acknowledgement,
                                           AbandonedAt::BetweenRetries));
