/*
 * Content faults edit the bytes of a copied reply, and timing faults pass it through unchanged.
 * The storage helpers alter a copied StoredConfig. One table maps fault names both ways.
 */
#include "sim/faults.h"

#include <array>
#include <utility>

namespace ro400::sim {

namespace {

// Both lookups walk this table; an unknown name gives nullopt and an unlisted fault gives "?".
constexpr std::array<std::pair<Fault, const char*>, 10> kNames{{
    {Fault::None, "none"},
    {Fault::Silence, "silence"},
    {Fault::Late, "late"},
    {Fault::WrongCheck, "wrong-check"},
    {Fault::Split, "split"},
    {Fault::Oversize, "oversize"},
    {Fault::BadAck, "bad-ack"},
    {Fault::Garbage, "garbage"},
    {Fault::StoreOther, "store-other"},
    {Fault::StaleReadOut, "stale-read-out"},
}};

}  // namespace

Reply withContentFault(Reply reply, Fault fault)
{
    Bytes& b = reply.bytes;
    switch (fault) {
    case Fault::WrongCheck:
        // A negative checkIndex means the reply has no check byte, so it is left as is; otherwise
        // the lowest bit is flipped.
        if (reply.checkIndex >= 0)
            b[reply.checkIndex] ^= 0x01;
        break;
    case Fault::Oversize:
        // Filler counts up from 0x30 for each byte added; a reply already 60 bytes or longer is
        // left unchanged.
        for (std::uint8_t filler = 0x30; b.size() < kOversizeLength; ++filler)
            b.push_back(filler);
        break;
    case Fault::BadAck:
        // Only replies to writes are replaced by the single byte 0x02; other replies keep their
        // bytes.
        if (reply.answers == RequestKind::Write)
            b = {0x02};
        break;
    case Fault::Garbage: {
        // A fixed sequence, so failures repeat; never a valid first byte.
        std::uint8_t x = 0x5A;
        // Keeps the length and replaces each byte with the next value of x = x * 37 + 11 mod 256.
        // From 0x5A the first byte is 0x0D (3341 mod 256 = 13).
        for (auto& byte : b) {
            x = static_cast<std::uint8_t>(x * 37 + 11);
            // The values 0xE4 and 0x01 become 0x55, so neither appears anywhere in the output.
            byte = (x == 0xE4 || x == 0x01) ? 0x55 : x;
        }
        break;
    }
    case Fault::None:
    case Fault::Silence:
    case Fault::Late:
    case Fault::Split:
    case Fault::StoreOther:
    case Fault::StaleReadOut:  // needs the supply's read-out: done by the server
        break;
    }
    return reply;
}

StoredConfig withStorageFault(StoredConfig stored)
{
    // Wraps 999999 to 0, so the value stays within six digits.
    stored.operatingHours = (stored.operatingHours + 1) % 1000000;
    return stored;
}

StoredConfig staleConfig(StoredConfig stored)
{
    // Always differs from the stored value: 999 becomes 998, and anything else becomes 999.
    stored.operatingHours = stored.operatingHours == 999 ? 998 : 999;
    return stored;
}

Bytes identificationWithStaleReadOut(Bytes identification, const Bytes& readOut)
{
    // An identification longer than 50 bytes is not cut, so the read-out then starts past byte 50.
    for (std::uint8_t filler = 0x30; identification.size() < kStaleReadOutAt; ++filler)
        identification.push_back(filler);
    identification.insert(identification.end(), readOut.begin(), readOut.end());
    return identification;
}

std::optional<Fault> faultFromName(const std::string& name)
{
    for (const auto& [fault, text] : kNames)
        if (name == text)
            return fault;
    return std::nullopt;
}

const char* faultName(Fault fault)
{
    for (const auto& [f, text] : kNames)
        if (f == fault)
            return text;
    return "?";
}

}  // namespace ro400::sim
