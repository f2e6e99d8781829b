#pragma once
// What the tool must make of one exchange with one fault injected: whether
// the identification is taken, what becomes of the read-out or the write,
// and whether the supply ends up storing the sent configuration. Follows
// from the link's bounds (50 bytes, 20 ms gap, 150 ms in all, input
// dropped before each request's write) and the message checks.

namespace ro400::bench {

enum class SoakFault {
    None,
    Silence,
    Late,
    Split,
    Oversize,
    WrongCheck,
    BadAck,
    Garbage,
    Vanish,  // the port goes away (before the opening or inside the exchange)
};
inline constexpr int kSoakFaultCount = 9;
const char* soakFaultName(SoakFault fault);

enum class ExchangeKind {
    Load,
    Send
};
enum class FaultHits {
    Identification,
    Second
};  // which reply (or which moment) is hit

enum class SecondOutcome {
    NotRun,        // the identification was refused, nothing more is sent
    ReadoutRight,  // accepted and equal to the stored configuration
    ReadoutRejected,
    ReadoutPredicted,  // decodes exactly as the bytes the link must deliver
    Acknowledged,
    NotAcknowledged,
};
const char* secondOutcomeName(SecondOutcome outcome);

struct Expected {
    bool identified;
    SecondOutcome second;
    bool writeReachesSupply;  // Send only: the supply stores the new configuration
};

Expected expectedOutcome(ExchangeKind kind, SoakFault fault, FaultHits hits);

}  // namespace ro400::bench
