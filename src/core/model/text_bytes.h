#pragma once
// The controls hold UTF-8; files and test messages carry single bytes.

#include <string>
#include <string_view>

namespace ro400 {

// Each byte as the character of that code (ISO 8859-1).
std::string latin1ToUtf8(std::string_view bytes);
// Each character as one byte; a character beyond 255 becomes "?".
std::string utf8ToLatin1(std::string_view text);

}  // namespace ro400
