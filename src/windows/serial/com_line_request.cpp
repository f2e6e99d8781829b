#include "serial/com_line_request.h"

#include "exchange/exchange_engine.h"
#include "serial/com_port_driver.h"

namespace ro400::windows {

namespace {

// The port as it is: the engine neither opens nor closes it.
class HeldLine final : public exchange::Transport {
public:
    explicit HeldLine(ComPortTransport& line) : line_(line) {}
    exchange::OpenResult open(const std::string&) override { return {}; }
    void write(const Bytes& bytes) override { line_.write(bytes); }
    void close() override {}
    Bytes takeArrived() override { return line_.takeArrived(); }

private:
    ComPortTransport& line_;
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

Bytes requestOnOpenLine(ComPortTransport& line, const Bytes& request)
{
    if (!line.isOpen())
        return {};
    const exchange::SteadyClock clock;
    HeldLine held(line);
    NoRoad client;
    exchange::ExchangeEngine engine(held, clock, client);
    engine.sendUnanswered(request);
    ComPortDriver(held, line, clock).finishTry(engine);
    return engine.lastReply();
}

}  // namespace ro400::windows
