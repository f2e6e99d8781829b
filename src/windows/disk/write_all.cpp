/*
 * Calls WriteFile in chunks of at most 1 << 20 bytes, which also keeps each size within a DWORD,
 * and moves past each partial write; a 3 MiB text takes at least three calls.
 */
#include "disk/write_all.h"

#include <algorithm>
#include <windows.h>

namespace ro400::disk {

unsigned long writeAll(void* file, const char* data, std::size_t size)
{
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(static_cast<HANDLE>(file), data, chunk, &written, nullptr))
            return ::GetLastError();
        // Without this a write of zero bytes would repeat forever.
        if (written == 0)
            return ERROR_WRITE_FAULT;
        data += written;
        size -= written;
    }
    return 0;
}

}  // namespace ro400::disk
