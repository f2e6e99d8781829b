#include "serial/line_request.h"

#include "exchange/exchange_engine.h"
#include "serial/blocking_driver.h"

namespace ro400 {

namespace {

// The line as it is: the engine neither opens nor closes it.
class HeldLine final : public exchange::Transport {
public:
    explicit HeldLine(TerminalTransport& line) : line_(line) {}
    exchange::OpenResult open(const std::string&) override { return {}; }
    void write(const Bytes& bytes) override { line_.write(bytes); }
    void close() override {}
    Bytes takeArrived() override { return line_.takeArrived(); }
    int readableDescriptor() const override { return line_.readableDescriptor(); }

private:
    TerminalTransport& line_;
};

// No road runs here: only the one request.
class NoRoad final : public exchange::RoadClient {
public:
    bool tryBegins(exchange::Road) override { return false; }
    std::string portForTry() override { return {}; }
    exchange::NextStep identified(const Identification&, exchange::Road) override
    {
        return exchange::NextStep::done();
    }
};

}  // namespace

Bytes requestOnOpenLine(TerminalTransport& line, const Bytes& request)
{
    if (!line.isOpen())
        return {};
    const exchange::SteadyClock clock;
    HeldLine held(line);
    NoRoad client;
    exchange::ExchangeEngine engine(held, clock, client);
    engine.sendUnanswered(request);
    BlockingDriver(held, clock).finishTry(engine);
    return engine.lastReply();
}

}  // namespace ro400
