/*
 * A write hands its bytes to the supply at once. Each reply is shaped by the fault plan into
 * parts, and the parts are queued as timed deliveries behind any still on their way. Readers take
 * the deliveries whose time has come on the clock. An opening or a write first drops bytes that
 * are already due. A request left unfinished is ended by lineIdle after 10 ms without a write;
 * this is checked on each write and take.
 */
#include "sim/in_process_transport.h"

#include <algorithm>
#include <cmath>

namespace ro400::sim {

using exchange::Micros;

namespace {

// As the pseudo-terminal server: a request left unfinished this long is over.
constexpr Micros kIdle = 10 * exchange::kMillisecond;

Micros byteTime(std::size_t count)
{
    // The line time of `count` bytes, rounded to the nearest microsecond.
    return static_cast<Micros>(std::llround(kByteSeconds * 1e6 * static_cast<double>(count)));
}

}  // namespace

InProcessTransport::InProcessTransport(SimulatedSupply supply, const exchange::Clock& clock,
                                       FaultPlan faults, bool paced)
    : supply_(std::move(supply)), clock_(clock), shaper_(faults), paced_(paced)
{
}

exchange::OpenResult InProcessTransport::open(const std::string& port)
{
    close();
    port_ = port;
    exchange::OpenResult failure = openFailure_;
    // The served-port restriction applies only when openings would otherwise succeed; a set
    // failure takes precedence.
    if (failure.open() && !servedPort_.empty() && port != servedPort_)
        failure.trouble = exchange::OpenTrouble::Missing;
    if (!failure.open()) {
        if (failure.detail.empty())
            failure.detail = "simulated";
        if (failure.device.empty())
            failure.device = port;
        return failure;
    }
    open_ = true;
    // Bytes already due when the port opens answer no request of this opening.
    dropArrived();
    return {};
}

void InProcessTransport::close() { open_ = false; }

void InProcessTransport::write(const Bytes& bytes)
{
    if (!open_ || bytes.empty())
        return;
    dropArrived();
    settleIdleRequest();
    const Micros now = clock_.now();
    lastWrite_ = now;
    const std::vector<Reply> replies = supply_.receive(bytes);
    // Pacing times the request the supply recorded, or all the written bytes while it has recorded
    // none.
    const std::size_t requestLength =
        supply_.requests().empty() ? bytes.size() : supply_.requests().back().bytes.size();
    // Replies follow each other; one that is still on its way holds up the next.
    Micros at = std::max(now, deliveries_.empty() ? now : deliveries_.back().at);
    if (paced_)
        at += byteTime(requestLength);
    for (const Reply& reply : replies)
        schedule(shaper_.shape(reply, supply_), at);
}

void InProcessTransport::schedule(const std::vector<ReplyPart>& parts, Micros& at)
{
    for (const ReplyPart& part : parts) {
        // A part's pause, such as the split gap, runs before its bytes.
        at += part.pauseMs * exchange::kMillisecond;
        if (!paced_) {
            deliveries_.push_back({at, part.bytes});
            continue;
        }
        // Byte i arrives when the bytes before it and itself have been on the line.
        const Micros start = at;
        for (std::size_t i = 0; i < part.bytes.size(); ++i)
            deliveries_.push_back({start + byteTime(i + 1), Bytes{part.bytes[i]}});
        at = start + byteTime(part.bytes.size());
    }
}

std::optional<Micros> InProcessTransport::nextDelivery() const
{
    if (!open_ || deliveries_.empty())
        return std::nullopt;
    return deliveries_.front().at;
}

std::vector<Micros> InProcessTransport::arrivalsAhead() const
{
    std::vector<Micros> times;
    if (!open_)
        return times;
    for (const Delivery& d : deliveries_)
        times.insert(times.end(), d.bytes.size(), d.at);
    return times;
}

Bytes InProcessTransport::deliverDue() { return takeArrivedBy(clock_.now()); }

Bytes InProcessTransport::takeArrivedBy(Micros at)
{
    settleIdleRequest();
    Bytes due;
    if (!open_)
        return due;
    // Never delivers ahead of the clock, even when asked for a later time.
    const Micros by = std::min(at, clock_.now());
    // Each delivery is queued no earlier than the one before, so the loop can stop at the first
    // that is not yet due.
    while (!deliveries_.empty() && deliveries_.front().at <= by) {
        const Bytes& b = deliveries_.front().bytes;
        due.insert(due.end(), b.begin(), b.end());
        deliveries_.pop_front();
    }
    return due;
}

void InProcessTransport::dropArrived()
{
    const Micros now = clock_.now();
    while (!deliveries_.empty() && deliveries_.front().at <= now)
        deliveries_.pop_front();
}

void InProcessTransport::settleIdleRequest()
{
    // lastWrite_ is the time of the last write; after 10 ms of quiet the pending request is
    // dropped.
    if (supply_.requestPending() && clock_.now() - lastWrite_ >= kIdle)
        supply_.lineIdle();
}

}  // namespace ro400::sim
