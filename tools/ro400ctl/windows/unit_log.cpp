// station --log on Windows: appended through to the disk (write-through and
// a flush) before the unit's line is printed, whole or cut off again.
#include "tools/ro400ctl/unit_log.h"

#include <windows.h>

#include "text/system_message.h"
#include "text/utf16.h"

namespace ro400::ctl {

namespace {

HANDLE asHandle(void* handle) { return static_cast<HANDLE>(handle); }

bool writeAll(HANDLE file, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        DWORD written = 0;
        if (!::WriteFile(file, text.data() + done, static_cast<DWORD>(text.size() - done), &written,
                         nullptr)
            || written == 0)
            return false;
        done += written;
    }
    return true;
}

LONGLONG sizeOf(HANDLE file)
{
    LARGE_INTEGER size{};
    return ::GetFileSizeEx(file, &size) ? size.QuadPart : -1;
}

}  // namespace

UnitLog::~UnitLog()
{
    if (file_)
        ::CloseHandle(asHandle(file_));
}

Outcome UnitLog::failure(const std::string& what)
{
    const DWORD error = ::GetLastError() ? ::GetLastError() : ERROR_DISK_FULL;
    return Outcome::failure(kExitUsage,
                            "log " + path_ + ": " + what + ": " + windows::systemMessage(error));
}

Outcome UnitLog::open(const std::string& path)
{
    path_ = path;
    // Other programs may read the log while the station writes it.
    const HANDLE file = ::CreateFileW(windows::utf16FromUtf8(path).c_str(),
                                      GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH,
                                      nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return failure("cannot open it");
    file_ = file;
    // A last line cut short (the machine stopped while writing it) must not
    // swallow the next record.
    const LONGLONG size = sizeOf(file);
    char last = '\n';
    DWORD got = 0;
    LARGE_INTEGER at{};
    at.QuadPart = size - 1;
    if (size > 0 && ::SetFilePointerEx(file, at, nullptr, FILE_BEGIN)
        && ::ReadFile(file, &last, 1, &got, nullptr) && got == 1 && last != '\n') {
        ::SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_END);
        if (!writeAll(file, "\n"))
            return failure("cannot write it");
    }
    return Outcome::success();
}

Outcome UnitLog::append(const json::Object& record)
{
    std::lock_guard lock(mutex_);
    const HANDLE file = asHandle(file_);
    const std::string line =
        std::string(lineCut_ ? "\n" : "") + json::compactText(record) + '\n';
    // Whole or absent: one write at the end, through to the disk, and a
    // record that did not get there whole is cut off again.
    const LONGLONG before = sizeOf(file);
    if (before < 0 || !::SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_END))
        return failure("cannot write it");
    ::SetLastError(0);
    const char* step = writeAll(file, line) ? nullptr : "cannot write it";
    if (!step && !::FlushFileBuffers(file))
        step = "cannot write it to the disk";
    if (!step) {
        lineCut_ = false;
        return Outcome::success();
    }
    const DWORD error = ::GetLastError();
    LARGE_INTEGER at{};
    at.QuadPart = before;
    lineCut_ = !(::SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && ::SetEndOfFile(file));
    ::SetLastError(error);
    return failure(step);
}

}  // namespace ro400::ctl
