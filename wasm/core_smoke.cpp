// Drives the exchange engine through a Load against a supply answered by
// hand, under a fake clock, and checks what a Load must end with. Exits 0
// when the core behaves in WebAssembly as it does natively.
#include <cstdio>
#include <string>

#include "device/readout.h"
#include "exchange/exchange_engine.h"

using namespace ro400;
using namespace ro400::exchange;

namespace {

struct Line : Transport {
    Bytes lastWrite;
    OpenResult open(const std::string&) override { return {}; }
    void write(const Bytes& bytes) override { lastWrite = bytes; }
    void close() override {}
};

struct Client : RoadClient {
    bool identified_ = false;
    bool readout = false;
    bool tryBegins(Road) override { return true; }
    std::string portForTry() override { return "COM1"; }
    NextStep identified(const Identification& id, Road) override
    {
        identified_ = id.lineMonitor && id.currentRating == 10;
        return NextStep::readOut();
    }
    bool readoutReceived(const Bytes& reply) override
    {
        readout = reply.size() == 31;
        return readout;
    }
};

}  // namespace

int main()
{
    FakeClock clock;
    Line line;
    Client client;
    ExchangeEngine engine(line, clock, client);
    engine.start(Road::Load);
    clock.advance(10 * kMillisecond);
    engine.received({0xE4, 0x03, 0x85, 0xE4 ^ 0x03 ^ 0x85});
    clock.set(*engine.deadline());
    engine.deadlinePassed();
    const bool askedForReadOut = line.lastWrite == kReadoutRequest;
    engine.received(Bytes(31, 0));
    clock.set(*engine.deadline());
    engine.deadlinePassed();
    const bool ok = client.identified_ && askedForReadOut && client.readout
                    && !engine.retryCycleActive() && !engine.busy();
    std::printf("core in WebAssembly: %s\n", ok ? "a Load ran through" : "FAILED");
    return ok ? 0 : 1;
}
