#pragma once
// The two hand-made test messages of the main window's hidden test controls.
// Plain C++, no toolkit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ro400 {

// The text followed by one carriage return; the text's bytes pass unchanged.
std::vector<std::uint8_t> textTestMessage(std::string_view text);

struct ByteTestMessage {
    std::vector<std::uint8_t> bytes;  // always two bytes
    std::string echo;                 // both values in decimal, five blanks between
};

// Two bytes from two fields of hexadecimal digits ("80", "54" give 0x80 0x54).
// A field is read from its first two characters; one character is a single
// digit ("8" gives 0x08); an empty field gives 0; upper and lower case both
// count. A character that is no hexadecimal digit counts by the same rule as
// the digits (below ":" its code minus 0x30, else its code minus 87), in
// byte arithmetic: "0g" gives 0x10, "1/" gives 0x0F.
ByteTestMessage byteTestMessage(std::string_view first, std::string_view second);

}  // namespace ro400
