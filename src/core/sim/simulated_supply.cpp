/*
 * Models the supply's side of the serial link. receive() adds bytes to pending_, which carries an
 * unfinished request across calls, and recognises a request by its first byte and its length;
 * complete() records it in requests_ and builds any reply from model_ and config_. Replies use
 * packed decimal digits and an XOR check byte; a sound write replaces config_, which the next
 * read-out then reports.
 */
#include "sim/simulated_supply.h"

#include <algorithm>

namespace ro400::sim {

namespace {

constexpr std::uint8_t kIdentificationByte = 0xFF;
constexpr std::uint8_t kReadOutRequest = 0xF8;
constexpr std::uint8_t kWriteCode = 0xF1;
constexpr std::size_t kWriteLength = 16;
constexpr std::uint8_t kCarriageReturn = 0x0D;

// XOR over the bytes first..last, both ends included.
std::uint8_t xorOf(const Bytes& bytes, std::size_t first, std::size_t last)
{
    std::uint8_t x = 0;
    for (std::size_t i = first; i <= last; ++i)
        x ^= bytes[i];
    return x;
}

// Two decimal digits in one byte, high nibble first: (4, 2) gives 0x42.
std::uint8_t packDigits(int high, int low) { return static_cast<std::uint8_t>(high << 4 | low); }

// 0x59 passes; 0x5A and 0xA0 do not.
bool isDecimalPair(std::uint8_t b) { return (b >> 4) <= 9 && (b & 0x0F) <= 9; }

// The output voltage set value as the read-out carries it: tens and units,
// then tenths in the high nibble.
void appendOutputVoltage(Bytes& out, std::uint8_t tenthsAbove20)
{
    // Example: 40 gives 240 tenths and the bytes 0x24, 0x00; 55 gives 255 tenths and 0x25, 0x50.
    const int tenths = 200 + tenthsAbove20;
    out.push_back(packDigits(tenths / 100 % 10, tenths / 10 % 10));
    out.push_back(packDigits(tenths % 10, 0));
}

}  // namespace

int SupplyModel::voltageSystem() const
{
    // The 500 V flag is not looked at for adjustable supplies.
    if (adjustable())
        return 445;
    return (flags & kFlag500V) ? 500 : 400;
}

SimulatedSupply::SimulatedSupply(SupplyModel model, StoredConfig config)
    : model_(model), config_(config)
{
}

std::vector<Reply> SimulatedSupply::receive(const Bytes& chunk)
{
    std::vector<Reply> replies;
    // One chunk may complete several requests, whose replies come back in arrival order; bytes
    // after the last completed request stay in pending_ for the next chunk.
    for (const std::uint8_t byte : chunk) {
        pending_.push_back(byte);
        const std::uint8_t head = pending_.front();
        // A 0xFF head followed by any other byte is not an identification; it then waits for a
        // carriage return, which makes it text, or for lineIdle().
        if (head == kIdentificationByte && pending_.size() == 2 && byte == kIdentificationByte)
            complete(RequestKind::Identification, replies);
        else if (head == kReadOutRequest && pending_.size() == 1)
            complete(RequestKind::ReadOut, replies);
        else if (head == kWriteCode && pending_.size() == kWriteLength)
            complete(RequestKind::Write, replies);
        else if (head != kWriteCode && byte == kCarriageReturn)
            complete(RequestKind::Text, replies);
        // Anything else waits for more bytes or for the line to go quiet.
    }
    return replies;
}

void SimulatedSupply::lineIdle()
{
    if (pending_.empty())
        return;
    requests_.push_back({RequestKind::Other, pending_});
    pending_.clear();
}

void SimulatedSupply::complete(RequestKind kind, std::vector<Reply>& replies)
{
    // Recorded first, and pending_ is cleared only after the reply is built, because acceptWrite
    // reads the message from pending_.
    requests_.push_back({kind, pending_});
    switch (kind) {
    case RequestKind::Identification: replies.push_back(identificationReply()); break;
    case RequestKind::ReadOut: replies.push_back(readOutReply()); break;
    case RequestKind::Write: replies.push_back(acceptWrite(pending_)); break;
    case RequestKind::Text:
    case RequestKind::Other: break;
    }
    pending_.clear();
}

Reply SimulatedSupply::identificationReply() const
{
    // Four bytes, the last the XOR of the first three, so the check byte sits at index 3.
    Bytes b{0xE4, 0x03, model_.flags};
    b.push_back(xorOf(b, 0, 2));
    return {RequestKind::Identification, b, 3};
}

Reply SimulatedSupply::readOutReply() const
{
    const StoredConfig& c = config_;
    Bytes b;
    int digits[6];
    // Six decimal digits, least significant into digits[5]: 5000 hours give the bytes 0x00, 0x50,
    // 0x00; digits above the sixth are dropped.
    for (int i = 5, v = static_cast<int>(c.operatingHours); i >= 0; --i, v /= 10)
        digits[i] = v % 10;
    b.push_back(packDigits(digits[0], digits[1]));
    b.push_back(packDigits(digits[2], digits[3]));
    b.push_back(packDigits(digits[4], digits[5]));
    b.push_back(packDigits(c.switchOffTime / 100 % 10, c.switchOffTime / 10 % 10));
    // With the factory values (switch-off 20 s, both flags set) bytes 3 and 4 are 0x02 and 0xC0.
    b.push_back(static_cast<std::uint8_t>(
        (c.constantCurrent ? 0x80 : 0) | (c.programmingAllowed ? 0x40 : 0) | c.switchOffTime % 10));
    b.push_back(c.powerGoodTenths);
    for (int i = 0; i < 4; ++i)
        b.push_back(c.signalBytes[i]);
    b.push_back(static_cast<std::uint8_t>(c.signalBytes[4] | (model_.invertAvailable ? 0x20 : 0)));

    const bool lineMonitor = model_.lineMonitor();
    if (lineMonitor) {
        // Offsets in two's complement; the reader takes them back by its rules.
        b.push_back(static_cast<std::uint8_t>(c.inputMinOffset & 0xFF));
        b.push_back(static_cast<std::uint8_t>(c.inputMaxOffset & 0xFF));
    }
    // The raw head overwrites the leading bytes before the check byte is computed, so the check
    // byte matches them.
    std::copy_n(rawReadOutHead_.begin(), std::min(rawReadOutHead_.size(), b.size()), b.begin());
    // The check byte lands at 11, or at 13 with the line monitor; with the four version bytes the
    // read-out then holds 16 or 18 bytes before the padding.
    const int checkIndex = static_cast<int>(b.size());
    b.push_back(xorOf(b, 0, b.size() - 1));
    b.insert(b.end(), model_.version.begin(), model_.version.end());
    b.resize(lineMonitor ? 29 : 27, 0x00);  // bytes the supply does not use

    if (model_.outputVoltageBytes)
        appendOutputVoltage(b, c.outputTenthsAbove20);
    if (lineMonitor && model_.secondVersion)
        b.insert(b.end(), model_.secondVersionNumber.begin(), model_.secondVersionNumber.end());
    b.push_back(0xE4);
    b.push_back(0x02);
    // A read-out needs more than 30 bytes to be taken; the short form without
    // line monitor and output voltage repeats its closing pair to get there.
    if (b.size() < 31) {
        b.push_back(0xE4);
        b.push_back(0x02);
    }
    return {RequestKind::ReadOut, b, checkIndex};
}

Reply SimulatedSupply::acceptWrite(const Bytes& m)
{
    const Reply refused{RequestKind::Write, {kWriteRefused}, -1};
    // A refused write leaves config_ as it was. The check byte covers m[1]..m[13] only, so m[15],
    // the output voltage, is not checked.
    if (m.size() != kWriteLength || m[0] != kWriteCode || xorOf(m, 1, 13) != m[14])
        return refused;
    // Only the low nibble of m[5] is a digit; its top bits carry the two mode flags.
    if (!isDecimalPair(m[1]) || !isDecimalPair(m[2]) || !isDecimalPair(m[3]) || (m[5] & 0x0F) > 9
        || !isDecimalPair(m[6]))
        return refused;

    StoredConfig c = config_;
    c.operatingHours = 0;
    // Example: 0x00, 0x50, 0x00 give 0, then 50, then 5000.
    for (int i = 1; i <= 3; ++i)
        c.operatingHours = c.operatingHours * 100 + (m[i] >> 4) * 10 + (m[i] & 0x0F);
    c.powerGoodTenths = m[4];
    c.constantCurrent = m[5] & 0x80;
    c.programmingAllowed = m[5] & 0x40;
    c.switchOffTime =
        static_cast<std::uint16_t>((m[5] & 0x0F) * 100 + (m[6] >> 4) * 10 + (m[6] & 0x0F));
    for (int i = 0; i < 5; ++i)
        c.signalBytes[i] = m[7 + i];
    if (model_.lineMonitor()) {
        // The limits travel as offsets from the voltage system, modulo 256;
        // the supply keeps them in the sense the read-out gives them back.
        if (model_.voltageSystem() == 445) {
            c.inputMinOffset = static_cast<std::int8_t>(m[12]);
            c.inputMaxOffset = static_cast<std::int8_t>(m[13]);
        } else {
            c.inputMinOffset = m[12] == 0 ? 0 : m[12] - 256;
            c.inputMaxOffset = m[13];
        }
    }
    // Stored for every model, whether or not its read-out carries the output voltage.
    c.outputTenthsAbove20 = m[15];
    config_ = c;
    return {RequestKind::Write, {kWriteAccepted}, -1};
}

const char* requestKindName(RequestKind kind)
{
    switch (kind) {
    case RequestKind::Identification: return "identification";
    case RequestKind::ReadOut: return "read-out";
    case RequestKind::Write: return "write";
    case RequestKind::Text: return "text";
    case RequestKind::Other: return "other";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

}  // namespace ro400::sim
