#include "device/test_messages.h"

namespace ro400 {

std::vector<std::uint8_t> textTestMessage(std::string_view text)
{
    std::vector<std::uint8_t> message(text.begin(), text.end());
    message.push_back(0x0D);
    return message;
}

namespace {

// One rule for every character: below ":" the code minus 0x30 ("0" to "9"
// give 0 to 9), otherwise the code minus 87 ("a" to "f" give 10 to 15, "g"
// gives 16, "/" gives -1). Upper-case letters count as their lower-case ones.
int hexDigitValue(char c)
{
    int code = static_cast<unsigned char>(c);
    if (code >= 'A' && code <= 'Z')
        code += 'a' - 'A';
    return code < ':' ? code - 0x30 : code - 87;
}

// In byte arithmetic: "0g" gives 0x10, "1/" gives 0x0F.
std::uint8_t hexFieldValue(std::string_view field)
{
    if (field.empty())
        return 0;
    if (field.size() == 1)
        return static_cast<std::uint8_t>(hexDigitValue(field[0]));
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
