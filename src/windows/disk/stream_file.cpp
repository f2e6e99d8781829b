/*
 * Handles paths that are not disk files. isSpecialFile opens the path with no access rights and
 * asks for its type. writeToStream opens an existing path for writing, passes the whole text to
 * writeAll, and turns a Windows error code into the system's message text.
 */
#include "disk/stream_file.h"

#include <cerrno>
#include <cstring>
#include <windows.h>

#include "disk/write_all.h"
#include "text/system_message.h"
#include "text/utf16.h"

namespace ro400::disk {

bool isSpecialFile(const std::string& path)
{
    const std::wstring name = windows::utf16FromUtf8(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return true;
    // Devices and pipes have no attributes to ask for: open it and look.
    const HANDLE file = ::CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A path that cannot be opened, because it is missing or refused, counts as not special, so
    // the caller goes on to treat it as a disk file.
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool special = ::GetFileType(file) != FILE_TYPE_DISK;
    ::CloseHandle(file);
    return special;
}

std::optional<std::string> writeToStream(const std::string& path, std::string_view text,
                                         const std::atomic<bool>* stop)
{
    // stop is looked at once, before opening; a write already under way runs to its end.
    if (stop && stop->load())
        return std::string(std::strerror(EINTR));
    // OPEN_EXISTING makes a missing path fail here instead of being created.
    const HANDLE file =
        ::CreateFileW(windows::utf16FromUtf8(path).c_str(), GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return windows::systemMessage(::GetLastError());
    const unsigned long error = writeAll(file, text.data(), text.size());
    ::CloseHandle(file);
    if (error != 0)
        return windows::systemMessage(error);
    return std::nullopt;
}

}  // namespace ro400::disk
