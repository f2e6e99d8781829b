// The read-out reply for every kind of supply: the first input byte picks
// the identified supply (bit 0: line monitor; the rest: voltage_system 400,
// 445 or 500), the remaining bytes are the reply.

#include <cstdint>
#include <string>

#include "device/readout.h"
#include "fuzz/fuzz_check.h"

using namespace ro400;

namespace {

// The first input byte selects from this table by (data[0] >> 1) % 3, so 0x05 gives index 2,
// system 500, with the line monitor bit set; the final loop decodes under every entry.
constexpr int kSystems[] = {400, 445, 500};

// Checks only the byte pattern of UTF-8: a lead byte announces 0 to 3 continuation bytes, and each
// of those must have the form 10xxxxxx.
bool isValidUtf8(const std::string& s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra;
        if (c < 0x80)
            extra = 0;
        else if ((c & 0xE0) == 0xC0)
            extra = 1;
        else if ((c & 0xF0) == 0xE0)
            extra = 2;
        else if ((c & 0xF8) == 0xF0)
            extra = 3;
        else
            return false;
        // For a multibyte lead, the last continuation byte at i + extra must lie inside s; for
        // ASCII the added 1 makes the bound s.size() + 1, which i always passes. Example: size 2
        // with lead 0xC3 at i = 1 gives 2 >= 2, so it is rejected.
        if (i + extra >= s.size() + (extra == 0))
            return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

// A plain decimal number: not empty, digits only, and no leading zero unless the text is "0"
// itself; "007" fails, while "0" and "70" pass.
bool allDigits(const std::string& s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos
           && (s.size() == 1 || s[0] != '0');
}

// Everything the read-out says apart from the input-voltage limits, which
// alone depend on the voltage system.
bool sameApartFromLimits(const Readout& a, const Readout& b)
{
    // Two absent voltages match; two present ones must agree in both tenths and text.
    const auto sameVoltage = [](const auto& x, const auto& y) {
        return x.has_value() == y.has_value()
               && (!x || (x->tenths == y->tenths && x->text == y->text));
    };
    return a.bst == b.bst && a.uab == b.uab && a.constantCurrent == b.constantCurrent
           && a.prog == b.prog && a.pgoodTenths == b.pgoodTenths && a.signalBytes == b.signalBytes
           && a.ticks == b.ticks && a.spgEnabled == b.spgEnabled && a.sw == b.sw
           && sameVoltage(a.outputVoltage, b.outputVoltage);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool lineMonitor = data[0] & 1;
    const int system = kSystems[(data[0] >> 1) % 3];
    const Bytes reply(data + 1, data + size);

    const auto r = decodeReadout(reply, lineMonitor, system);

    // The checksum byte follows 13 bytes with a line monitor and 11 without, and must equal the
    // XOR of every byte before it.
    const std::size_t checkAt = lineMonitor ? 13 : 11;
    bool expected = isReadoutReply(reply);
    if (expected) {
        std::uint8_t x = 0;
        for (std::size_t i = 0; i < checkAt; ++i)
            x ^= reply[i];
        expected = reply[checkAt] == x;
    }
    // decodeReadout must accept exactly the replies that have the read-out shape and a matching
    // checksum.
    FUZZ_CHECK(r.has_value() == expected);
    if (!r)
        return 0;

    FUZZ_CHECK(allDigits(r->bst) && allDigits(r->uab));
    FUZZ_CHECK(r->pgoodTenths >= 0 && r->pgoodTenths <= 255);
    FUZZ_CHECK(r->umin.has_value() == lineMonitor && r->umax.has_value() == lineMonitor);
    if (lineMonitor) {
        FUZZ_CHECK(allDigits(*r->umin) && allDigits(*r->umax));
        const int umin = std::stoi(*r->umin);
        const int umax = std::stoi(*r->umax);
        // With system 400, umin must lie in 145..527 and umax in 272..655.
        FUZZ_CHECK(umin >= system - 255 && umin <= system + 127);
        FUZZ_CHECK(umax >= system - 128 && umax <= system + 255);
    }
    // Without SPG enabled, neither invert box may come back ticked.
    if (!r->spgEnabled)
        FUZZ_CHECK(!r->ticks[kSpg1Index] && !r->ticks[kSpg4Index]);
    if (r->outputVoltage) {
        // The largest allowed value, 1665 tenths, is 166.5; the text must end in " Vdc" with
        // something before it.
        FUZZ_CHECK(r->outputVoltage->tenths >= 0 && r->outputVoltage->tenths <= 1665);
        FUZZ_CHECK(r->outputVoltage->text.size() > 4
                   && r->outputVoltage->text.compare(r->outputVoltage->text.size() - 4, 4, " Vdc")
                          == 0);
    }
    if (r->sw) {
        const std::string prefix = lineMonitor ? "SW: " : "SW Version: ";
        FUZZ_CHECK(r->sw->compare(0, prefix.size(), prefix) == 0);
        // The display goes into a Unicode text field as it is.
        FUZZ_CHECK(isValidUtf8(*r->sw));
    }

    // The voltage system changes the limits and nothing else.
    for (int other : kSystems) {
        // The chosen system is included in kSystems, so this also re-decodes under the same
        // system.
        const auto o = decodeReadout(reply, lineMonitor, other);
        FUZZ_CHECK(o && sameApartFromLimits(*o, *r));
    }
    return 0;
}
