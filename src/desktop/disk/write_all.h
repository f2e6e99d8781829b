#pragma once
// Writes all of a text to a descriptor, continuing after short writes until
// the system names an error: a cut write is never taken for a whole one.

#include <atomic>
#include <cstddef>

namespace ro400::disk {

// 0 when everything was written, else the errno (EIO for a write that
// wrote nothing without an error).
int writeAll(int fd, const char* data, std::size_t size);

// The same for standard output and standard error, which a reader may stop
// taking (a terminal stopped by Ctrl+S, a pipe whose reader waits): once
// stop is set while the descriptor takes nothing, the rest is given up with
// ECANCELED, so that a stop signal ends the program all the same. A write
// is only made when the descriptor can take a part of it without waiting.
int writeAllUnlessStopped(int fd, const char* data, std::size_t size, const std::atomic<bool>* stop);

}  // namespace ro400::disk
