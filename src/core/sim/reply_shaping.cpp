/*
 * Applies a FaultPlan to each reply: shape() decides whether this reply is faulty, may change what
 * the supply stores, rewrites the bytes and cuts them into timed parts. faultRepliesLeft_ counts
 * the faulty replies down; a plan count of 0 makes every reply faulty.
 */
#include "sim/reply_shaping.h"

namespace ro400::sim {

ReplyShaper::ReplyShaper(FaultPlan plan) { setPlan(plan); }

void ReplyShaper::setPlan(const FaultPlan& plan)
{
    plan_ = plan;
    faultRepliesLeft_ = plan.count;
}

std::vector<ReplyPart> ReplyShaper::shape(const Reply& reply, SimulatedSupply& supply)
{
    Fault fault = Fault::None;
    // Every faulty reply, silent ones included, uses up one of the planned count.
    if (plan_.fault != Fault::None && (plan_.count == 0 || faultRepliesLeft_ > 0)) {
        fault = plan_.fault;
        if (plan_.count > 0)
            --faultRepliesLeft_;
    }
    // The write went through and is acknowledged, but the supply keeps
    // something else.
    if (fault == Fault::StoreOther && reply.answers == RequestKind::Write
        && reply.bytes == Bytes{kWriteAccepted})
        supply.replaceConfig(withStorageFault(supply.config()));
    if (fault == Fault::Silence)
        return {};

    Reply sent = withContentFault(reply, fault);
    if (fault == Fault::StaleReadOut && reply.answers == RequestKind::Identification) {
        // A throwaway supply built from the stale configuration provides the read-out bytes that
        // go into the identification reply.
        const SimulatedSupply other(supply.model(), staleConfig(supply.config()));
        sent.bytes = identificationWithStaleReadOut(sent.bytes, other.readOutReply().bytes);
    }
    const bool late = fault == Fault::Late
                      || (fault == Fault::StaleReadOut && reply.answers == RequestKind::ReadOut);
    const int pause = late ? plan_.lateMs : 0;
    if (fault == Fault::Split && sent.bytes.size() > 1) {
        // The first part takes the larger half: 5 bytes split into 3 and 2.
        const auto half = sent.bytes.begin() + static_cast<long>((sent.bytes.size() + 1) / 2);
        return {{pause, Bytes(sent.bytes.begin(), half)},
                {plan_.splitGapMs, Bytes(half, sent.bytes.end())}};
    }
    return {{pause, std::move(sent.bytes)}};
}

}  // namespace ro400::sim
