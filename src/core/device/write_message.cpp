#include "device/write_message.h"

#include <algorithm>
#include <string>

namespace ro400 {

namespace {

// The digits of a text right-aligned in a field of `width` digits; missing
// leading digits are 0. Each digit is its character code minus '0'.
template <std::size_t width>
std::array<std::uint8_t, width> rightAlignedDigits(const std::string& text)
{
    std::array<std::uint8_t, width> digits{};
    const std::size_t n = std::min(text.size(), width);
    for (std::size_t i = 0; i < n; ++i)
        digits[width - 1 - i] = static_cast<std::uint8_t>(text[text.size() - 1 - i] - '0');
    return digits;
}

std::uint8_t packed(std::uint8_t high, std::uint8_t low)
{
    return static_cast<std::uint8_t>((high << 4) + low);
}

// Tenths of a volt from "24", "24,", "24,5" or "24.5": the separator
// (third character) is not read.
std::uint8_t pgoodTenths(const std::string& text)
{
    auto digit = [&](std::size_t i) { return text[i] - '0'; };
    int tenths = 0;
    if (text.size() == 2 || text.size() == 3)
        tenths = digit(0) * 100 + digit(1) * 10;
    else if (text.size() == 4)
        tenths = digit(0) * 100 + digit(1) * 10 + digit(3);
    return static_cast<std::uint8_t>(tenths);
}

// The limit's offset from the mains system, two's complement in one byte.
std::uint8_t limitOffset(const std::string& text, int voltageSystem)
{
    const auto d = rightAlignedDigits<3>(text);
    return static_cast<std::uint8_t>(100 * d[0] + 10 * d[1] + d[2] - voltageSystem);
}

}  // namespace

WriteMessage encodeWriteMessage(const ConfigSnapshot& config, int voltageSystem,
                                bool lineMonitorPresent)
{
    WriteMessage m{};
    m[0] = kWriteMessageCode;

    const auto bst = rightAlignedDigits<6>(config.bst);
    m[1] = packed(bst[0], bst[1]);
    m[2] = packed(bst[2], bst[3]);
    m[3] = packed(bst[4], bst[5]);

    m[4] = pgoodTenths(config.pgood);

    const auto uab = rightAlignedDigits<3>(config.uab);
    std::uint8_t flags = 0;
    if (config.fusIndex == 0)
        flags |= 0x80;
    if (config.prog == Tick::Ticked)  // the grey state counts as not ticked
        flags |= 0x40;
    m[5] = static_cast<std::uint8_t>(flags | (uab[0] & 0x0F));
    m[6] = packed(uab[1], uab[2]);

    const SignalBytes signal = signalBytesFromTicks(config.boxes);
    for (int i = 0; i < 5; ++i)
        m[7 + i] = signal[i];

    if (lineMonitorPresent) {
        m[12] = limitOffset(config.umin, voltageSystem);
        m[13] = limitOffset(config.umax, voltageSystem);
    }

    m[14] = 0;
    for (int i = 1; i <= 13; ++i)
        m[14] ^= m[i];
    m[15] = static_cast<std::uint8_t>(config.trackBar - 200);
    return m;
}

bool isWriteAcknowledged(const Bytes& reply) { return !reply.empty() && reply[0] == 0x01; }

}  // namespace ro400
