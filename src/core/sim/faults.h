#pragma once
// Faults the simulated supply can put into its replies, so the tool's
// handling of a bad line can be tried. Content faults change the bytes
// (plain functions here); timing faults are carried out by the server.

#include <optional>
#include <string>

#include "sim/simulated_supply.h"

namespace ro400::sim {

enum class Fault {
    None,
    Silence,     // no reply at all
    Late,        // the reply comes after the tool's read has ended
    WrongCheck,  // one bit of the check byte flipped
    Split,       // the reply in two parts with a pause longer than 20 ms
    Oversize,    // the reply followed by filler up to 60 bytes
    BadAck,      // a write answered with 0x02 instead of 0x01
    Garbage,     // bytes of the same length that mean nothing
    StoreOther,  // a write is acknowledged, but something else is stored
    // The identification reply runs on past the 50 bytes a read takes and
    // ends with a whole read-out of another configuration; the real read-out
    // comes lateMs after its request.
    StaleReadOut,
};

struct FaultPlan {
    Fault fault = Fault::None;
    int count = 0;        // replies the fault applies to; 0: every reply
    int lateMs = 250;     // delay of a late reply
    int splitGapMs = 60;  // pause inside a split reply
};

inline constexpr std::size_t kOversizeLength = 60;
// Where the stale read-out begins: just past what one read takes.
inline constexpr std::size_t kStaleReadOutAt = 50;

// The reply with a content fault applied; timing faults leave it unchanged.
Reply withContentFault(Reply reply, Fault fault);

// What a supply with the StoreOther fault keeps instead of what it was
// sent: the operating-hours threshold one hour further on.
StoredConfig withStorageFault(StoredConfig stored);

// The configuration behind a stale read-out: the stored one with other
// operating hours (999, or 998 where the supply already holds 999).
StoredConfig staleConfig(StoredConfig stored);

// An identification reply filled up to 50 bytes and followed by a read-out.
Bytes identificationWithStaleReadOut(Bytes identification, const Bytes& readOut);

std::optional<Fault> faultFromName(const std::string& name);
const char* faultName(Fault fault);

}  // namespace ro400::sim
