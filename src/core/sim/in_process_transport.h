#pragma once
// The simulated supply as a transport inside the program, for tests and the
// browser page: a write reaches the supply at once, and its replies become
// due on the given clock with the timing their fault plan gives them, as
// the pseudo-terminal server sends them. Whoever drives the engine asks
// when bytes are due and hands them over; nothing here waits or runs on
// its own.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "exchange/clock.h"
#include "exchange/transport.h"
#include "sim/reply_shaping.h"
#include "sim/simulated_supply.h"

namespace ro400::sim {

class InProcessTransport final : public exchange::Transport {
public:
    // paced: the request and every reply byte take their time on a
    // 9600-baud line; otherwise a reply part arrives whole.
    InProcessTransport(SimulatedSupply supply, const exchange::Clock& clock, FaultPlan faults = {},
                       bool paced = false);

    exchange::OpenResult open(const std::string& port) override;
    void write(const Bytes& bytes) override;
    void close() override;
    Bytes takeArrived() override { return deliverDue(); }
    std::vector<exchange::Micros> arrivalsAhead() const override;
    Bytes takeArrivedBy(exchange::Micros at) override;

    bool isOpen() const { return open_; }
    // The port the last opening asked for.
    const std::string& port() const { return port_; }
    // Openings fail with this trouble from now on; None lets them succeed.
    void failOpens(exchange::OpenTrouble trouble) { failOpens(exchange::OpenResult{trouble}); }
    // The same, with the facts a real opening would give (the group, the
    // holder); the device is the port asked for unless the result names one.
    void failOpens(exchange::OpenResult result) { openFailure_ = std::move(result); }
    // Only openings of this port reach the supply; the others fail as a
    // missing device does. Empty (the default): every port reaches it.
    void serveOnly(std::string port) { servedPort_ = std::move(port); }

    // When the next bytes arrive on the open port; nothing while none are
    // on their way or the port is closed.
    std::optional<exchange::Micros> nextDelivery() const;
    // The bytes that have arrived by now, in order (empty while closed).
    Bytes deliverDue();

    void setFaults(const FaultPlan& faults) { shaper_.setPlan(faults); }
    const SimulatedSupply& supply() const { return supply_; }

private:
    struct Delivery {
        exchange::Micros at;
        Bytes bytes;
    };
    // Bytes that arrived before now answer no request: dropped, as the
    // terminal's input flush and the opening do.
    void dropArrived();
    // A request that stopped halfway is given up after a quiet spell.
    void settleIdleRequest();
    void schedule(const std::vector<ReplyPart>& parts, exchange::Micros& at);

    SimulatedSupply supply_;
    const exchange::Clock& clock_;
    ReplyShaper shaper_;
    bool paced_;
    bool open_ = false;
    std::string port_;
    exchange::OpenResult openFailure_;
    std::string servedPort_;
    std::deque<Delivery> deliveries_;  // in the order they arrive
    exchange::Micros lastWrite_ = 0;
};

}  // namespace ro400::sim
