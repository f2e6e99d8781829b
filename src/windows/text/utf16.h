#pragma once
// The program's texts are UTF-8; the Windows calls take and give UTF-16.

#include <string>
#include <string_view>

namespace ro400::windows {

std::wstring utf16FromUtf8(std::string_view text);
std::string utf8FromUtf16(std::wstring_view text);

}  // namespace ro400::windows
