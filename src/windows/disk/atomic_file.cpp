#include "disk/atomic_file.h"

#include <windows.h>

#include "disk/write_all.h"
#include "text/system_message.h"
#include "text/utf16.h"

namespace ro400::disk {

namespace {

using windows::systemMessage;
using windows::utf16FromUtf8;

// ReplaceFile takes a name relative to the working folder for a folder of
// its own (wine says "directory name invalid"): the full path it is.
std::wstring fullPath(const std::wstring& name)
{
    const DWORD size = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return name;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(name.c_str(), size, full.data(), nullptr);
    full.resize(length);
    return full;
}

// A name beside the target that no other file has: the target's name, the
// process and a count.
HANDLE createTemporary(const std::wstring& target, std::wstring& temporary)
{
    static unsigned count = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-"
                    + std::to_wstring(++count) + L".tmp";
        const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view text)
{
    // Written beside the target under a name of its own, through to the
    // disk, and put in the target's place only when complete.
    const std::wstring target = fullPath(utf16FromUtf8(path));
    std::wstring temporary;
    const HANDLE file = createTemporary(target, temporary);
    if (file == INVALID_HANDLE_VALUE)
        return systemMessage(::GetLastError());
    DWORD error = writeAll(file, text.data(), text.size());
    if (error == 0 && !::FlushFileBuffers(file))
        error = ::GetLastError();
    ::CloseHandle(file);
    if (error == 0) {
        // An existing file keeps its attributes and permissions, as a
        // replaced file does on Linux; a new one gets the folder's.
        const bool replaced = ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
        if (!replaced) {
            const DWORD replaceError = ::GetLastError();
            if (replaceError != ERROR_FILE_NOT_FOUND
                || !::MoveFileExW(temporary.c_str(), target.c_str(),
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                error = replaceError == ERROR_FILE_NOT_FOUND ? ::GetLastError() : replaceError;
        }
    }
    if (error != 0) {
        ::DeleteFileW(temporary.c_str());
        return systemMessage(error);
    }
    return std::nullopt;
}

}  // namespace ro400::disk
