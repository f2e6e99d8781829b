/*
 * Converts between the single-byte ISO 8859-1 text of files and the UTF-8 that the controls hold;
 * each character above 0x7F takes two UTF-8 bytes.
 */
#include "model/text_bytes.h"

#include <cstdint>

namespace ro400 {

std::string latin1ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto code = static_cast<std::uint8_t>(c);
        if (code < 0x80) {
            text += c;
        } else {
            // Example: 0xE4 becomes 0xC3 0xA4, with the top two bits in the lead byte and the low
            // six in the continuation byte.
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

std::string utf8ToLatin1(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The lead byte gives the sequence length; only a two-byte sequence can decode to a code
        // up to 0xFF, and any longer one always yields a single "?".
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 2 && i + 1 < text.size()) {
            const unsigned code = ((lead & 0x1Fu) << 6) | (static_cast<std::uint8_t>(text[i + 1]) & 0x3Fu);
            bytes += code <= 0xFF ? static_cast<char>(code) : '?';
        } else {
            bytes += length == 1 ? static_cast<char>(lead) : '?';
        }
        i += length;
    }
    return bytes;
}

}  // namespace ro400
