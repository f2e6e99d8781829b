#pragma once
// Writes all of a text to a descriptor, continuing after short writes until
// the system names an error: a cut write is never taken for a whole one.

#include <cstddef>

namespace ro400::disk {

// 0 when everything was written, else the errno (EIO for a write that
// wrote nothing without an error).
int writeAll(int fd, const char* data, std::size_t size);

}  // namespace ro400::disk
