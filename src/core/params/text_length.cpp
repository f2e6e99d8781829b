/*
 * Counts UTF-8 code points by skipping continuation bytes, and tests for a non-empty text of ASCII
 * digits only.
 */
#include "params/text_length.h"

namespace ro400 {

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (unsigned char c : utf8) {
        // Bytes of the form 10xxxxxx continue a character.
        if ((c & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

bool allDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

}  // namespace ro400
