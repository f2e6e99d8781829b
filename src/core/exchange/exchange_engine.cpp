#include "exchange/exchange_engine.h"

#include <algorithm>

#include "device/readout.h"
#include "device/write_message.h"

namespace ro400::exchange {

ExchangeEngine::ExchangeEngine(Transport& transport, const Clock& clock, RoadClient& client,
                               int retryLimit)
    : transport_(transport), clock_(clock), client_(client), retryLimit_(retryLimit)
{
}

void ExchangeEngine::start(Road road)
{
    if (busy())
        return;  // one exchange at a time; callers queue their commands
    road_ = road;
    runTry(false);
}

void ExchangeEngine::tick()
{
    if (busy()) {
        tickWaiting_ = true;
        return;
    }
    if (cycleActive_) {
        // Keeps the rhythm of the cycle; a tick that came late does not
        // bring the next one forward.
        nextTick_ += kRetryInterval;
        if (nextTick_ <= clock_.now())
            nextTick_ = clock_.now() + kRetryInterval;
    }
    runTry(true);
}

void ExchangeEngine::sendUnanswered(const Bytes& request)
{
    if (busy())
        return;
    lastOpen_ = transport_.open(client_.portForTry());
    if (!lastOpen_.open()) {
        transport_.close();
        return;
    }
    sendAndRead(request, Phase::Unanswered);
}

void ExchangeEngine::runTry(bool fromTick)
{
    tryFromTick_ = fromTick;
    if (!client_.tryBegins(road_)) {
        endTry();
        return;
    }
    // A handle left from before is closed before the port opens afresh.
    transport_.close();
    lastOpen_ = transport_.open(client_.portForTry());
    if (!lastOpen_.open()) {
        transport_.close();
        if (client_.openFailed(lastOpen_)) {
            // A port that did not open gives an empty reply.
            lastReply_.clear();
            client_.identificationMissing(lastReply_);
            enableRetryCycle();
        } else {
            stopRetryCycle();
        }
        endTry();
        return;
    }
    sendAndRead(kIdentificationRequest, Phase::Identifying);
}

void ExchangeEngine::sendAndRead(const Bytes& request, Phase phase)
{
    transport_.write(request);
    // The read begins when the write has ended.
    phase_ = phase;
    reply_.clear();
    readEnd_ = clock_.now() + kReadTotal;
    deadline_ = readEnd_;
}

void ExchangeEngine::received(const Bytes& bytes, Micros arrivedAt)
{
    if (phase_ == Phase::Idle)
        return;  // answers no request: the next write drops it anyway
    const std::size_t room = kMaxReplyBytes - reply_.size();
    reply_.insert(reply_.end(), bytes.begin(), bytes.begin() + std::min(room, bytes.size()));
    // Bytes there when the bound ran out still count, as a read that finds
    // them waiting takes them.
    if (reply_.size() >= kMaxReplyBytes || arrivedAt >= readEnd_) {
        completeRead();
        return;
    }
    if (!bytes.empty())
        deadline_ = std::min(readEnd_, arrivedAt + kReadGap);
}

std::optional<Micros> ExchangeEngine::actsAt(const std::vector<Micros>& arrivals) const
{
    if (phase_ == Phase::Idle)
        return std::nullopt;
    Micros at = deadline_;
    std::size_t size = reply_.size();
    // As received() takes them: a byte at the deadline still moves it.
    for (const Micros arrival : arrivals) {
        if (arrival > at)
            break;
        if (++size >= kMaxReplyBytes || arrival >= readEnd_)
            return arrival;
        at = std::min(readEnd_, arrival + kReadGap);
    }
    return at;
}

void ExchangeEngine::deadlinePassed()
{
    if (phase_ != Phase::Idle && clock_.now() >= deadline_)
        completeRead();
}

void ExchangeEngine::abandon()
{
    phase_ = Phase::Idle;
    tryFromTick_ = false;
    tickWaiting_ = false;
    transport_.close();
    stopRetryCycle();
}

void ExchangeEngine::completeRead()
{
    const Phase phase = phase_;
    lastReply_ = reply_;
    switch (phase) {
    case Phase::Idle: return;
    case Phase::Identifying: identificationRead(); return;
    case Phase::ReadingOut:
        transport_.close();
        if (client_.readoutReceived(lastReply_))
            stopRetryCycle();
        else
            enableRetryCycle();
        endTry();
        return;
    case Phase::Writing: {
        const bool acknowledged = isWriteAcknowledged(lastReply_);
        if (acknowledged)
            stopRetryCycle();
        else
            enableRetryCycle();
        client_.writeAnswered(lastReply_, acknowledged);
        transport_.close();
        endTry();
        return;
    }
    case Phase::Unanswered:
        transport_.close();
        phase_ = Phase::Idle;
        return;
    }
}

void ExchangeEngine::identificationRead()
{
    const std::optional<Identification> id = decodeIdentification(lastReply_);
    if (!id) {
        transport_.close();
        client_.identificationMissing(lastReply_);
        enableRetryCycle();
        endTry();
        return;
    }
    NextStep next = client_.identified(*id, road_);
    switch (next.kind) {
    case NextStep::Kind::ReadOut: sendAndRead(kReadoutRequest, Phase::ReadingOut); return;
    case NextStep::Kind::Write: sendAndRead(next.message, Phase::Writing); return;
    case NextStep::Kind::Done: stopRetryCycle(); break;
    case NextStep::Kind::Refuse: break;
    }
    transport_.close();
    endTry();
}

void ExchangeEngine::endTry()
{
    phase_ = Phase::Idle;
    client_.tryEnded(road_);
    if (tryFromTick_) {
        tryFromTick_ = false;
        // The tick counts even when its try succeeded and cleared the count,
        // so the next cycle reports its failure one tick earlier.
        if (++retryCount_ >= retryLimit_) {
            retryCount_ = 0;
            cycleActive_ = false;
            client_.communicationFailing();
        }
    }
    // A tick that came during the try runs now, unless the cycle has ended.
    if (tickWaiting_) {
        tickWaiting_ = false;
        if (cycleActive_)
            tick();
    }
}

void ExchangeEngine::enableRetryCycle()
{
    // A running cycle keeps its rhythm and its count.
    if (cycleActive_)
        return;
    cycleActive_ = true;
    nextTick_ = clock_.now() + kRetryInterval;
}

void ExchangeEngine::stopRetryCycle()
{
    cycleActive_ = false;
    retryCount_ = 0;
}

std::optional<Micros> ExchangeEngine::deadline() const
{
    if (phase_ == Phase::Idle)
        return std::nullopt;
    return deadline_;
}

bool ExchangeEngine::busy() const { return phase_ != Phase::Idle; }

bool ExchangeEngine::retryCycleActive() const { return cycleActive_; }

int ExchangeEngine::retryCount() const { return retryCount_; }

std::optional<Micros> ExchangeEngine::nextTickAt() const
{
    if (!cycleActive_)
        return std::nullopt;
    return nextTick_;
}

const OpenResult& ExchangeEngine::lastOpen() const { return lastOpen_; }

const Bytes& ExchangeEngine::lastReply() const { return lastReply_; }

}  // namespace ro400::exchange
