/*
 * Decodes the supply's readout reply into field texts, signal-box ticks, line-monitor limits,
 * output voltage and software version. decodeReadout first requires a reply longer than 30 bytes
 * that ends in E4 02. It then checks an XOR whose position, like the rest of the layout, moves two
 * bytes later when a line monitor is present. Where the closing pair E4 02 sits then decides which
 * optional parts follow the version characters. Numeric fields are packed as decimal nibbles.
 */
#include "device/readout.h"

namespace ro400 {

namespace {

bool closingPairAt(const Bytes& reply, std::size_t at)
{
    return reply.size() > at + 1 && reply[at] == 0xE4 && reply[at + 1] == 0x02;
}

// The version characters are 8-bit characters; shown as Latin-1.
void appendLatin1(std::string& text, std::uint8_t c)
{
    // Code points 0x80 to 0xFF become two UTF-8 bytes. For example, 0xE9 becomes C3 A9.
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// "prefix c1c2c3c4/tail", ending at the first zero character: a character
// left at zero cuts the whole display there.
std::string versionDisplay(const char* prefix, const std::uint8_t (&chars)[4],
                           const std::string& tail)
{
    std::string text = prefix;
    for (std::uint8_t c : chars) {
        // A zero character returns the prefix and the characters so far, without "/" and the tail.
        if (c == 0)
            return text;
        appendLatin1(text, c);
    }
    return text + "/" + tail;
}

// "1.023" from the bytes 1, 0, 2, 3.
std::string secondVersion(const Bytes& reply, std::size_t at)
{
    // Each byte is printed in decimal, so a byte above 9 adds more than one digit.
    return std::to_string(reply[at]) + "." + std::to_string(reply[at + 1])
           + std::to_string(reply[at + 2]) + std::to_string(reply[at + 3]);
}

}  // namespace

bool isReadoutReply(const Bytes& reply)
{
    return reply.size() > 30 && reply[reply.size() - 2] == 0xE4 && reply.back() == 0x02;
}

OutputVoltage decodeOutputVoltage(std::uint8_t first, std::uint8_t second)
{
    OutputVoltage v;
    // Three decimal nibbles give tenths of a volt. For example, first 0x24 and second 0x50 give
    // 245, shown as "24,5 Vdc"; second 0x00 gives 240, shown as "24 Vdc".
    v.tenths = 100 * (first >> 4) + 10 * (first & 0x0F) + (second >> 4);
    v.text = std::to_string(v.tenths / 10);
    if (v.tenths % 10 != 0)
        v.text += "," + std::to_string(v.tenths % 10);
    v.text += " Vdc";
    return v;
}

// A whole value always gets ",0", whatever the separator. For example, 210 gives "21,0", while 215
// with '.' gives "21.5".
std::string pgoodText(int tenths, char decimalSeparator)
{
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 == 0)
        return text + ",0";
    return text + decimalSeparator + std::to_string(tenths % 10);
}

std::optional<Readout> decodeReadout(const Bytes& reply, bool lineMonitorPresent, int voltageSystem)
{
    if (!isReadoutReply(reply))
        return std::nullopt;
    // The checksum covers every byte before it: bytes 0 to 12 with a line monitor, 0 to 10
    // without.
    const std::size_t checkAt = lineMonitorPresent ? 13 : 11;
    if (reply[checkAt] != xorOf(reply, 0, checkAt - 1))
        return std::nullopt;

    Readout r;
    long bst = 0;
    // Two decimal digits per byte. For example, 0x01 0x23 0x45 gives 12345, and to_string drops
    // the leading zero.
    for (int i = 0; i < 3; ++i)
        bst = bst * 100 + 10 * (reply[i] >> 4) + (reply[i] & 0x0F);
    r.bst = std::to_string(bst);
    // Byte 3 carries hundreds and tens, and only the low nibble of byte 4 gives the units. The
    // high bits of byte 4 are the two flags read next.
    r.uab = std::to_string(100 * (reply[3] >> 4) + 10 * (reply[3] & 0x0F) + (reply[4] & 0x0F));
    r.constantCurrent = reply[4] & 0x80;
    r.prog = reply[4] & 0x40;
    r.pgoodTenths = reply[5];

    for (int i = 0; i < 5; ++i)
        r.signalBytes[i] = reply[6 + i];
    r.ticks = ticksFromSignalBytes(r.signalBytes);
    r.spgEnabled = r.signalBytes[CommonByte] & kSpgEnabledBit;
    // Without the enable bit in the common byte, the spg boxes are cleared whatever their bits
    // say.
    if (!r.spgEnabled)
        r.ticks[kSpg1Index] = r.ticks[kSpg4Index] = false;

    std::uint8_t chars[4] = {};
    const std::size_t versionAt = lineMonitorPresent ? 14 : 12;
    // A first character of E4 or a second of 02 is taken as zero, which cuts the version display
    // at that point.
    chars[0] = reply[versionAt] != 0xE4 ? reply[versionAt] : 0;
    chars[1] = reply[versionAt + 1] != 0x02 ? reply[versionAt + 1] : 0;
    chars[2] = reply[versionAt + 2];
    chars[3] = reply[versionAt + 3];

    if (lineMonitorPresent) {
        const std::uint8_t b11 = reply[11];
        const std::uint8_t b12 = reply[12];
        // For the 445 system both bytes are signed offsets. For example, b11 = 0xE7 (-25) gives
        // 420.
        if (voltageSystem == 445) {
            r.umin = std::to_string(voltageSystem + static_cast<std::int8_t>(b11));
            r.umax = std::to_string(voltageSystem + static_cast<std::int8_t>(b12));
        } else {
            // Minimum below, maximum above the mains system (the offsets the
            // write message produces for the 400 V and 500 V windows).
            r.umin = std::to_string(b11 == 0 ? voltageSystem : voltageSystem - (256 - b11));
            // b12 is added unsigned, so 400 + 0x28 gives 440. Above, b11 = 0xE0 gives 400 − (256 −
            // 224) = 368, and b11 = 0 gives the system value itself.
            r.umax = std::to_string(voltageSystem + b12);
        }

        // A version byte holding a closing-pair value makes the version unusable.
        bool versionUnusable = reply[14] == 0xE4 || reply[15] == 0x02;
        std::string second;
        // The closing pair at 29 means version only, and the version is then shown even when a
        // version byte held a closing-pair value. At 31 an output voltage follows, at 33 a second
        // version, and at 35 both.
        if (closingPairAt(reply, 29)) {
            versionUnusable = false;
        } else if (closingPairAt(reply, 31)) {
            r.outputVoltage = decodeOutputVoltage(reply[29], reply[30]);
        } else if (closingPairAt(reply, 33)) {
            second = secondVersion(reply, 29);
        } else if (closingPairAt(reply, 35)) {
            r.outputVoltage = decodeOutputVoltage(reply[29], reply[30]);
            second = secondVersion(reply, 31);
        } else {
            // With no closing pair at a known position, sw keeps its default.
            versionUnusable = true;
        }
        if (!versionUnusable)
            r.sw = versionDisplay("SW: ", chars, second);
    } else {
        bool versionUnusable = false;
        // Without a line monitor, everything sits two bytes earlier: a closing pair at 27 means
        // version only, and at 29 an output voltage follows.
        if (closingPairAt(reply, 27)) {
            // form 5: nothing but the version
        } else if (closingPairAt(reply, 29)) {
            r.outputVoltage = decodeOutputVoltage(reply[27], reply[28]);
        } else {
            versionUnusable = true;
        }
        if (!versionUnusable)
            r.sw = versionDisplay("SW Version: ", chars, {});
    }
    // The readout is returned even when the version was unusable; only sw is missing then.
    return r;
}

}  // namespace ro400
