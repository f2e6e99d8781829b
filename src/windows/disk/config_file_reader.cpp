/*
 * Reads the first lines of a configuration file through the Windows file calls. A folder is
 * refused before opening, and the file is opened so that others may still read or write it. A
 * handle that is not a disk file is refused unless the caller asked for a stream. The bytes are
 * read in chunks into one string that splitConfigLines cuts into lines. Each failure sets the
 * error text and leaves ok false, and once the file is open every return closes the handle first.
 */
#include "disk/config_file_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <windows.h>

#include "text/system_message.h"
#include "text/utf16.h"

namespace ro400 {

ConfigFileRead readConfigFile(const std::string& path, SpecialFiles special,
                              const std::atomic<bool>* stop)
{
    ConfigFileRead result;
    const std::wstring name = windows::utf16FromUtf8(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    // A path without attributes, such as a device name or a missing path, skips this check and
    // leaves the decision to CreateFileW.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        // The words the Linux program uses for the same refusals.
        result.error = std::strerror(EISDIR);
        return result;
    }
    const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        result.error = windows::systemMessage(::GetLastError());
        return result;
    }
    if (::GetFileType(file) != FILE_TYPE_DISK && special == SpecialFiles::Refuse) {
        result.error = std::strerror(EINVAL);
        ::CloseHandle(file);
        return result;
    }

    // Stop at the bound or once four lines are in; the rest is never read.
    std::string data;
    long lineFeeds = 0;
    char buffer[4096];
    // Line feeds are counted only between reads, so one read can bring in more than four lines;
    // the byte bound still holds because want never exceeds what is left.
    while (data.size() < kConfigReadBound && lineFeeds < 4) {
        if (stop && stop->load()) {
            result.error = std::strerror(EINTR);
            ::CloseHandle(file);
            return result;
        }
        // Example: with 63,000 bytes in, want is min(4096, 65,536 - 63,000) = 2,536, so data stops
        // at exactly kConfigReadBound.
        const DWORD want = static_cast<DWORD>(std::min(sizeof buffer, kConfigReadBound - data.size()));
        DWORD got = 0;
        if (!::ReadFile(file, buffer, want, &got, nullptr)) {
            const DWORD error = ::GetLastError();
            // Both codes end the loop as a normal end, so the bytes read so far are kept and
            // split.
            if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)
                break;  // a pipe's writer has ended
            result.error = windows::systemMessage(error);
            ::CloseHandle(file);
            return result;
        }
        // A read of zero bytes is the end of a disk file.
        if (got == 0)
            break;
        data.append(buffer, got);
        lineFeeds += std::count(buffer, buffer + got, '\n');
    }
    ::CloseHandle(file);

    result.ok = true;
    result.bytesRead = data.size();
    result.lines = splitConfigLines(data);
    return result;
}

}  // namespace ro400
