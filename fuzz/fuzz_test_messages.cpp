// The inputs of the two hand-made test messages: any text for the text
// message, any two field contents for the byte message. The first input
// byte says where the first field ends, the second where the second ends.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "device/test_messages.h"
#include "fuzz/fuzz_check.h"

using namespace ro400;

namespace {

bool isLowerHexPair(std::string_view f)
{
    return f.size() == 2 && f.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view all(reinterpret_cast<const char*>(data), size);

    // The whole input as the free text: passed unchanged, then CR.
    const auto text = textTestMessage(all);
    FUZZ_CHECK(text.size() == size + 1 && text.back() == 0x0D);
    FUZZ_CHECK(std::string_view(reinterpret_cast<const char*>(text.data()), size) == all);

    if (size < 2)
        return 0;
    const std::string_view fields = all.substr(2);
    const std::size_t cut1 = std::min<std::size_t>(data[0] % 8, fields.size());
    const std::size_t cut2 = std::min<std::size_t>(cut1 + data[1] % 8, fields.size());
    const std::string_view first = fields.substr(0, cut1);
    const std::string_view second = fields.substr(cut1, cut2 - cut1);

    const auto m = byteTestMessage(first, second);
    FUZZ_CHECK(m.bytes.size() == 2);
    FUZZ_CHECK(m.echo == std::to_string(m.bytes[0]) + "     " + std::to_string(m.bytes[1]));
    // Only the first two characters of a field are read.
    const auto cut = byteTestMessage(first.substr(0, 2), second.substr(0, 2));
    FUZZ_CHECK(cut.bytes == m.bytes);
    // Two lower-case hexadecimal digits give their value.
    if (isLowerHexPair(first))
        FUZZ_CHECK(m.bytes[0] == std::strtoul(std::string(first).c_str(), nullptr, 16));
    if (isLowerHexPair(second))
        FUZZ_CHECK(m.bytes[1] == std::strtoul(std::string(second).c_str(), nullptr, 16));
    if (second.empty())
        FUZZ_CHECK(m.bytes[1] == 0);
    return 0;
}
