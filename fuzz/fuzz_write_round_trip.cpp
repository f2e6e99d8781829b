// Encoder round trip: a configuration that passes the complete check is
// written through the write message into the simulated supply, read back
// through its read-out and decoded; every configuration field must come
// back as it was sent. The input chooses the supply model and the fields.

#include <cstdint>
#include <string>

#include "device/identification.h"
#include "device/readout.h"
#include "device/write_message.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "sim/simulated_supply.h"

using namespace ro400;
using ro400::fuzz::FuzzInput;

namespace {

// Builds the simulated supply from the input in a fixed order of reads. The rating is 10 A, 20 A
// or both flags, and the system-reported flag is always set. After that come six flags, the
// version bytes, and second version numbers of 0..99 each.
sim::SupplyModel modelFrom(FuzzInput& in)
{
    sim::SupplyModel m;
    static constexpr std::uint8_t kRatings[] = {sim::kFlag10A, sim::kFlag20A,
                                                sim::kFlag10A | sim::kFlag20A};
    m.flags = kRatings[in.byte() % 3] | sim::kFlagSystemReported;
    if (in.flag())
        m.flags |= sim::kFlagLineMonitor;
    if (in.flag())
        m.flags |= sim::kFlagAdjustable;
    if (in.flag())
        m.flags |= sim::kFlag500V;
    m.outputVoltageBytes = in.flag();
    m.secondVersion = in.flag();
    m.invertAvailable = in.flag();
    for (auto& c : m.version)
        c = in.byte();
    for (auto& d : m.secondVersionNumber)
        d = static_cast<std::uint8_t>(in.inRange(0, 99));
    return m;
}

// "24", "24,", "24,0", "24.5": every text form the pgood check accepts.
std::string pgoodTextFrom(FuzzInput& in, int tenths)
{
    // For 245 tenths the result is "24" + separator + "5". For 240 it is "24", "24," or "24,0"
    // with either separator.
    std::string text = std::to_string(tenths / 10);
    const char separator = in.flag() ? ',' : '.';
    if (tenths % 10 != 0)
        return text + separator + std::to_string(tenths % 10);
    switch (in.byte() % 3) {
    case 0: return text;
    case 1: return text + separator;
    default: return text + separator + "0";
    }
}

std::string withLeadingZeros(FuzzInput& in, int value, std::size_t width)
{
    std::string text = std::to_string(value);
    // Picks between 0 and width - digits zeros, so 42 at width 6 gets 0 to 4 of them; at most this
    // gives "000042".
    const std::size_t zeros = in.byte() % (width - text.size() + 1);
    return std::string(zeros, '0') + text;
}

// Both ends are inclusive, as inRange takes them.
struct Window {
    int low, high;
};

Window uminWindow(int system)
{
    // The adjustable case, 445, gets the widest windows.
    return system == 400 ? Window{340, 400} : system == 500 ? Window{420, 500} : Window{340, 550};
}

Window umaxWindow(int system)
{
    return system == 400 ? Window{400, 480} : system == 500 ? Window{500, 580} : Window{360, 550};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    sim::SimulatedSupply supply(modelFrom(in));

    // The tool learns the supply's kind from its identification reply.
    const auto idReplies = supply.receive(kIdentificationRequest);
    FUZZ_CHECK(idReplies.size() == 1);
    const auto id = decodeIdentification(idReplies[0].bytes);
    FUZZ_CHECK(id.has_value());
    const bool lineMonitor = id->lineMonitor;
    // An adjustable supply is encoded and decoded as 445, whatever system it reports.
    const int system = id->adjustable ? 445 : id->reportedSystem;

    ConfigSnapshot config;
    const int bst = in.inRange(0, 999999);
    config.bst = withLeadingZeros(in, bst, 6);
    const int pgood = in.inRange(180, 250);
    config.pgood = pgoodTextFrom(in, pgood);
    config.fusIndex = in.byte() & 1;
    int uab = in.inRange(0, 999);
    config.uab = withLeadingZeros(in, uab, 3);
    // The short-circuit reads the extra flag only in fuse mode, so later fields come from
    // different input bytes.
    if (config.fusIndex == 1 && in.flag()) {
        config.uab.clear();  // fuse mode may leave it empty; it travels as 0
        uab = 0;
    }
    config.prog = static_cast<Tick>(in.byte() % 3);
    for (auto& box : config.boxes)
        box = in.flag();
    // Drawn even without a line monitor; in that case the read-out must only report them absent.
    const int umin = in.inRange(uminWindow(system).low, uminWindow(system).high);
    const int umax = in.inRange(umaxWindow(system).low, umaxWindow(system).high);
    config.umin = std::to_string(umin);
    config.umax = std::to_string(umax);
    config.trackBar = in.inRange(210, 290);

    const WriteMessage message = encodeWriteMessage(config, system, lineMonitor);
    const auto ack = supply.receive(Bytes(message.begin(), message.end()));
    // The write must get exactly one reply, and that reply must be an acknowledgement.
    FUZZ_CHECK(ack.size() == 1 && isWriteAcknowledged(ack[0].bytes));

    const auto readout = supply.receive(kReadoutRequest);
    FUZZ_CHECK(readout.size() == 1);
    const auto r = decodeReadout(readout[0].bytes, lineMonitor, system);
    FUZZ_CHECK(r.has_value());

    // The read-out gives the numbers without the leading zeros that withLeadingZeros may add.
    FUZZ_CHECK(r->bst == std::to_string(bst));
    FUZZ_CHECK(r->uab == std::to_string(uab));
    FUZZ_CHECK(r->pgoodTenths == pgood);
    FUZZ_CHECK(r->constantCurrent == (config.fusIndex == 0));
    FUZZ_CHECK(r->prog == (config.prog == Tick::Ticked));
    for (int i = 0; i < kSignalBoxCount; ++i) {
        const bool isInvert = i == kSpg1Index || i == kSpg4Index;
        // SPG1 and SPG4 come back ticked only if the model offers invert; every other box comes
        // back as sent.
        const bool expected = config.boxes[i] && (!isInvert || supply.model().invertAvailable);
        FUZZ_CHECK(r->ticks[i] == expected);
    }
    FUZZ_CHECK(r->umin.has_value() == lineMonitor && r->umax.has_value() == lineMonitor);
    if (lineMonitor) {
        FUZZ_CHECK(*r->umin == config.umin);
        FUZZ_CHECK(*r->umax == config.umax);
    }
    // The output voltage appears only when the model sends its bytes, and then it carries the
    // track bar value of 210..290 as tenths.
    FUZZ_CHECK(r->outputVoltage.has_value() == supply.model().outputVoltageBytes);
    if (r->outputVoltage)
        FUZZ_CHECK(r->outputVoltage->tenths == config.trackBar);
    return 0;
}
