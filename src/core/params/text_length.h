#pragma once
// Field texts travel as UTF-8; the length rules count characters as the user
// sees them, not bytes, so "ä" is one character like "a".

#include <cstddef>
#include <string_view>

namespace ro400 {

// Number of code points in a UTF-8 text (continuation bytes are not counted).
std::size_t characterCount(std::string_view utf8);

// True when the text is not empty and every byte is an ASCII digit.
bool allDigits(std::string_view text);

}  // namespace ro400
