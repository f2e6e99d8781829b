/*
 * Fetches the system's text for a Windows error code and trims it so messages can quote it.
 */
#include "text/system_message.h"

#include <windows.h>

#include "text/utf16.h"

namespace ro400::windows {

std::string systemMessage(unsigned long error)
{
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates text, which LocalFree releases
    // below.
    if (length == 0 || !text)
        return "error " + std::to_string(error);
    std::wstring wide(text, length);
    ::LocalFree(text);
    // Trailing CR, LF, dots and spaces go in any order: "Access is denied.\r\n" becomes "Access is
    // denied".
    while (!wide.empty()
           && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L'.' || wide.back() == L' '))
        wide.pop_back();
    return utf8FromUtf16(wide);
}

}  // namespace ro400::windows
