#pragma once
// Writes all of a text to a file handle, continuing after short writes
// until the system names an error: a cut write is never taken for a whole
// one.

#include <cstddef>

namespace ro400::disk {

// 0 when everything was written, else the Windows error code
// (ERROR_WRITE_FAULT for a write that wrote nothing without an error).
// file is a Windows HANDLE.
unsigned long writeAll(void* file, const char* data, std::size_t size);

}  // namespace ro400::disk
