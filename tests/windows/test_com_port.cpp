// The COM port transport and its driver under wine, against simulated
// supplies that ro400-sim serves on pseudo-terminals named COM ports in
// the wine prefix (tests/windows/with_simulated_supplies.sh sets them up
// and names each port in RO400_PORT_<ROLE>).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <windows.h>

#include "exchange/exchange_engine.h"
#include "serial/com_line_request.h"
#include "serial/com_port.h"
#include "serial/com_port_driver.h"
#include "serial/port_facts.h"
#include "serial/port_lock.h"
#include "sim/faults.h"
#include "sim/simulated_supply.h"

using namespace ro400;
using namespace ro400::windows;
using exchange::OpenTrouble;

namespace {

const Bytes kIdentification{0xFF, 0xFF};
const Bytes kReadOut{0xF8};

// The supply every served port simulates, as it answers without faults.
const sim::SimulatedSupply reference;

std::string port(const char* role)
{
    const std::string name = std::string("RO400_PORT_") + role;
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

Bytes head(const Bytes& bytes, std::size_t n) { return Bytes(bytes.begin(), bytes.begin() + n); }
Bytes tail(const Bytes& bytes, std::size_t from) { return Bytes(bytes.begin() + from, bytes.end()); }

// Records the road as ro400ctl would follow it.
struct RecordingClient : exchange::RoadClient {
    std::string portName;
    std::optional<Identification> identification;
    Bytes readout;
    bool identificationMissed = false;
    bool openFailedCalled = false;

    bool tryBegins(exchange::Road) override { return true; }
    std::string portForTry() override { return portName; }
    bool openFailed(const exchange::OpenResult&) override
    {
        openFailedCalled = true;
        return false;
    }
    void identificationMissing(const Bytes&) override { identificationMissed = true; }
    exchange::NextStep identified(const Identification& id, exchange::Road road) override
    {
        identification = id;
        return road == exchange::Road::Load ? exchange::NextStep::readOut()
                                            : exchange::NextStep::done();
    }
    bool readoutReceived(const Bytes& reply) override
    {
        readout = reply;
        return true;
    }
};

// One road through the engine on a COM port, waited for by the driver,
// without retries.
struct Road {
    exchange::SteadyClock clock;
    ComPortTransport line;
    RecordingClient client;
    exchange::ExchangeEngine engine{line, clock, client, 1};

    explicit Road(const std::string& portName) { client.portName = portName; }
    void run(exchange::Road road)
    {
        engine.start(road);
        ComPortDriver(line, clock).finishTry(engine);
    }
};

}  // namespace

TEST(ComPort, IdentificationRoundTrip)
{
    ComPortTransport line;
    ASSERT_TRUE(line.open(port("SUPPLY")).open());
    EXPECT_EQ(requestOnOpenLine(line, kIdentification), reference.identificationReply().bytes);
}

TEST(ComPort, ZeroBytesAreKept)
{
    ComPortTransport line;
    ASSERT_TRUE(line.open(port("SUPPLY")).open());
    const Bytes reply = requestOnOpenLine(line, kReadOut);
    EXPECT_EQ(reply.size(), 31u);  // the unused bytes 18 to 28 are zero
    EXPECT_EQ(reply, reference.readOutReply().bytes);
}

// A read-out paced at 9600 baud comes in pieces; the gap bound keeps them
// together as one reply.
TEST(ComPort, ALoadOnAPacedLineTakesTheWholeReadOut)
{
    Road road(port("PACED"));
    road.run(exchange::Road::Load);
    ASSERT_TRUE(road.client.identification.has_value());
    EXPECT_EQ(road.client.identification->currentRating, 10);
    EXPECT_EQ(road.client.readout, reference.readOutReply().bytes);
    EXPECT_FALSE(road.line.isOpen());
}

TEST(ComPort, AReplyOverFiftyBytesGivesFiftyAndItsRestLeadsNoOtherReply)
{
    ComPortTransport line;
    ASSERT_TRUE(line.open(port("OVERSIZE")).open());
    const Bytes sent =
        sim::withContentFault(reference.identificationReply(), sim::Fault::Oversize).bytes;
    EXPECT_EQ(requestOnOpenLine(line, kIdentification), head(sent, 50));
    EXPECT_EQ(requestOnOpenLine(line, kReadOut), reference.readOutReply().bytes);
}

// The identification runs past 50 bytes into a read-out of other hours;
// the write of the read-out request drops it, and the real one is taken.
TEST(ComPort, InputFromBeforeARequestIsDropped)
{
    Road road(port("STALE"));
    road.run(exchange::Road::Load);
    EXPECT_EQ(road.client.readout, reference.readOutReply().bytes);
}

TEST(ComPort, ASplitReplyGivesTheFirstPart)
{
    ComPortTransport line;
    ASSERT_TRUE(line.open(port("SPLIT")).open());
    const Bytes whole = reference.identificationReply().bytes;
    EXPECT_EQ(requestOnOpenLine(line, kIdentification), head(whole, 2));
    EXPECT_EQ(requestOnOpenLine(line, {}), tail(whole, 2));
}

// A read that timed out must not spoil the next one on the same opening.
TEST(ComPort, NoReplyGivesAnEmptyOneAndReadingGoesOn)
{
    ComPortTransport line;
    ASSERT_TRUE(line.open(port("SILENT")).open());
    EXPECT_EQ(requestOnOpenLine(line, kIdentification), Bytes());
    EXPECT_EQ(requestOnOpenLine(line, kIdentification), reference.identificationReply().bytes);
}

struct TroubleCase {
    const char* name;
    const char* role;
    OpenTrouble trouble;
};

class PortThatDoesNotOpen : public ::testing::TestWithParam<TroubleCase> {};

TEST_P(PortThatDoesNotOpen, SaysWhyAndNamesThePortAsTheUserDoes)
{
    const std::string name = port(GetParam().role);
    ComPortTransport line;
    const exchange::OpenResult result = line.open(name);
    EXPECT_EQ(result.trouble, GetParam().trouble);
    EXPECT_EQ(result.device, name);
    EXPECT_FALSE(result.detail.empty());
    EXPECT_FALSE(line.isOpen());
    EXPECT_EQ(requestOnOpenLine(line, kIdentification), Bytes());

    // Through the engine: no identification, and the road ends.
    Road road(name);
    road.run(exchange::Road::Identify);
    EXPECT_TRUE(road.client.openFailedCalled);
    EXPECT_FALSE(road.client.identification.has_value());
    EXPECT_EQ(road.engine.lastOpen().trouble, GetParam().trouble);
}

INSTANTIATE_TEST_SUITE_P(Troubles, PortThatDoesNotOpen,
                         ::testing::Values(TroubleCase{"missing", "MISSING", OpenTrouble::Missing},
                                           TroubleCase{"held", "HELD", OpenTrouble::Held}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComPort, LowerCaseAndDevicePathNameTheSamePort)
{
    const std::string name = port("SUPPLY");  // "COM11"
    for (const std::string& other : {"com" + name.substr(3), "\\\\.\\" + name}) {
        ComPortTransport line;
        ASSERT_TRUE(line.open(other).open()) << other;
        EXPECT_EQ(requestOnOpenLine(line, kIdentification), reference.identificationReply().bytes);
    }
}

// The next program finds the port's line settings as this one found them.
TEST(ComPort, ClosingGivesThePortItsSettingsBack)
{
    const std::string path = "\\\\.\\" + port("SUPPLY");
    auto withRawPort = [&](auto use) {
        const HANDLE handle = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                            OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(handle, INVALID_HANDLE_VALUE);
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        ASSERT_TRUE(::GetCommState(handle, &dcb));
        use(handle, dcb);
        ::CloseHandle(handle);
    };
    // The baud rate is what a pseudo-terminal keeps of the line settings.
    withRawPort([](HANDLE handle, DCB dcb) {
        dcb.BaudRate = CBR_19200;
        ASSERT_TRUE(::SetCommState(handle, &dcb));
    });

    ComPortTransport line;
    ASSERT_TRUE(line.open(port("SUPPLY")).open());
    EXPECT_EQ(requestOnOpenLine(line, kIdentification), reference.identificationReply().bytes);
    line.close();

    withRawPort([](HANDLE handle, DCB dcb) {
        EXPECT_EQ(dcb.BaudRate, DWORD(CBR_19200));
        dcb.BaudRate = CBR_9600;
        ::SetCommState(handle, &dcb);
    });
}

TEST(ComPort, ClosingTwiceIsHarmless)
{
    ComPortTransport line;
    line.close();  // never opened
    ASSERT_TRUE(line.open(port("SUPPLY")).open());
    line.close();
    EXPECT_FALSE(line.isOpen());
    line.close();
    EXPECT_FALSE(line.isOpen());
    ASSERT_TRUE(line.open(port("SUPPLY")).open());
    EXPECT_EQ(requestOnOpenLine(line, kIdentification), reference.identificationReply().bytes);
}

// The claim another ro400ctl honours: one holder at a time, named with its
// program, gone with its release.
TEST(PortClaim, OneHolderAtATimeNamedWithItsProgram)
{
    PortLock first;
    ASSERT_TRUE(first.acquire("COM19"));
    PortLock second;
    EXPECT_FALSE(second.acquire("\\\\.\\com19"));  // the same port, however written
    EXPECT_TRUE(second.acquire("COM20"));
    const exchange::PortHolder holder = portHolder("COM19");
    EXPECT_EQ(holder.pid, long(::GetCurrentProcessId()));
    EXPECT_EQ(holder.program, "test_com_port.exe");
    first.release();
    EXPECT_EQ(portHolder("COM19").pid, 0);
    EXPECT_TRUE(second.acquire("COM19"));
}

// Between two exchanges of another ro400ctl's command the port is closed
// but claimed: an opening finds it held, and by whom.
TEST(PortClaim, AClaimedPortIsHeldForEveryOpeningButTheClaimants)
{
    PortLock claim;
    ASSERT_TRUE(claim.acquire(port("SUPPLY")));
    ComPortTransport other;
    const exchange::OpenResult result = other.open(port("SUPPLY"));
    EXPECT_EQ(result.trouble, OpenTrouble::Held);
    EXPECT_EQ(result.holder.pid, long(::GetCurrentProcessId()));

    ComPortTransport claimant;
    claimant.setLockHeldByCaller(true);
    ASSERT_TRUE(claimant.open(port("SUPPLY")).open());
    EXPECT_EQ(requestOnOpenLine(claimant, kIdentification), reference.identificationReply().bytes);
}
