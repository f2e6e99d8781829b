/*
 * Runs one request on a line the caller keeps open, read with the exchange engine's bounds. A
 * wrapper passes writes and arrivals through to that line but answers open with a default result
 * and ignores close, so the port stays open. A client that refuses every road limits the engine to
 * the single unanswered request, and the waiting driver runs its read to the end.
 */
#include "exchange/open_line_request.h"

#include "exchange/exchange_engine.h"

namespace ro400::exchange {

namespace {

// The line as it is: the engine neither opens nor closes it.
class HeldLine final : public Transport {
public:
    explicit HeldLine(Transport& line) : line_(line) {}
    OpenResult open(const std::string&) override { return {}; }
    void write(const Bytes& bytes) override { line_.write(bytes); }
    void close() override {}
    Bytes takeArrived() override { return line_.takeArrived(); }
    std::vector<Micros> arrivalsAhead() const override { return line_.arrivalsAhead(); }
    Bytes takeArrivedBy(Micros at) override { return line_.takeArrivedBy(at); }
    int readableDescriptor() const override { return line_.readableDescriptor(); }

private:
    Transport& line_;
};

// No road runs here: only the one request.
class NoRoad final : public RoadClient {
public:
    bool tryBegins(Road) override { return false; }
    std::string portForTry() override { return {}; }
    NextStep identified(const Identification&, Road) override { return NextStep::done(); }
};

}  // namespace

Bytes requestOnOpenLine(Transport& openLine, const Clock& clock, const Bytes& request,
                        const WaitingDriverFor& driverFor)
{
    HeldLine held(openLine);
    NoRoad client;
    ExchangeEngine engine(held, clock, client);
    engine.sendUnanswered(request);
    driverFor(held, clock)->finishTry(engine);
    // A fresh engine's last reply starts empty.
    return engine.lastReply();
}

}  // namespace ro400::exchange
