#include "bench/soak_expectation.h"

namespace ro400::bench {

const char* soakFaultName(SoakFault fault)
{
    switch (fault) {
    case SoakFault::None: return "none";
    case SoakFault::Silence: return "silence";
    case SoakFault::Late: return "late";
    case SoakFault::Split: return "split";
    case SoakFault::Oversize: return "oversize";
    case SoakFault::WrongCheck: return "wrong-check";
    case SoakFault::BadAck: return "bad-ack";
    case SoakFault::Garbage: return "garbage";
    case SoakFault::Vanish: return "port-vanishes";
    }
    return "?";
}

const char* secondOutcomeName(SecondOutcome outcome)
{
    switch (outcome) {
    case SecondOutcome::NotRun: return "identification refused";
    case SecondOutcome::ReadoutRight: return "read-out right";
    case SecondOutcome::ReadoutRejected: return "read-out rejected";
    case SecondOutcome::ReadoutPredicted: return "read-out as delivered";
    case SecondOutcome::Acknowledged: return "write acknowledged";
    case SecondOutcome::NotAcknowledged: return "write not acknowledged";
    }
    return "?";
}

Expected expectedOutcome(ExchangeKind kind, SoakFault fault, FaultHits hits)
{
    const bool load = kind == ExchangeKind::Load;
    const Expected clean{true, load ? SecondOutcome::ReadoutRight : SecondOutcome::Acknowledged,
                         !load};
    const Expected refused{false, SecondOutcome::NotRun, false};

    if (fault == SoakFault::None)
        return clean;
    if (fault == SoakFault::Vanish)
        return hits == FaultHits::Identification
                   ? refused
                   : Expected{
                       true, load ? SecondOutcome::ReadoutRejected : SecondOutcome::NotAcknowledged,
                       false};

    if (hits == FaultHits::Identification) {
        switch (fault) {
        case SoakFault::BadAck:  // touches write replies only
            return clean;
        case SoakFault::Oversize:
            // Taken from its first four bytes; the ten bytes past the 50 a
            // read takes are dropped by the next request's write.
            return clean;
        default:  // silence, late, split (cut after 2 bytes), wrong check, garbage
            return refused;
        }
    }

    if (load) {
        // Every fault but BadAck leaves a read-out that is short, cut, or
        // fails its check byte or its closing pair.
        return {true,
                fault == SoakFault::BadAck ? SecondOutcome::ReadoutRight
                                           : SecondOutcome::ReadoutRejected,
                false};
    }
    switch (fault) {
    case SoakFault::WrongCheck:  // the acknowledgement has no check byte
    case SoakFault::Split:       // a one-byte reply is not split
    case SoakFault::Oversize:    // only the first byte is looked at
        return {true, SecondOutcome::Acknowledged, true};
    default:  // silence, late, bad acknowledgement, garbage
        return {true, SecondOutcome::NotAcknowledged, true};
    }
}

}  // namespace ro400::bench
