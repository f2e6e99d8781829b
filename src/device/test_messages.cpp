/*
 * Builds raw test messages: a text followed by a carriage return, or two bytes read from short hex
 * fields together with their decimal display.
 */
#include "device/test_messages.h"

namespace ro400 {

std::vector<std::uint8_t> textTestMessage(std::string_view text)
{
    std::vector<std::uint8_t> message(text.begin(), text.end());
    message.push_back(0x0D);
    return message;
}

namespace {

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Any other character counts as zero, so the field "g" yields 0.
    return 0;
}

std::uint8_t hexFieldValue(std::string_view field)
{
    if (field.empty())
        return 0;
    if (field.size() == 1)
        return static_cast<std::uint8_t>(hexDigitValue(field[0]));
    // Only the first two digits count: "1F" gives 31, and so does "1F7".
    return static_cast<std::uint8_t>(hexDigitValue(field[0]) * 16 + hexDigitValue(field[1]));
}

}  // namespace

ByteTestMessage byteTestMessage(std::string_view first, std::string_view second)
{
    const std::uint8_t a = hexFieldValue(first);
    const std::uint8_t b = hexFieldValue(second);
    return {{a, b}, std::to_string(a) + "     " + std::to_string(b)};
}

}  // namespace ro400
