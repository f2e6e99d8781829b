#pragma once
// Opening and using a FIFO or a device without a wait that nothing can end:
// a FIFO whose other end no program has open blocks open() for ever, and a
// restarted system call does not return on a signal. Every wait here looks
// at a stop flag (set by a signal handler) at least every 100 ms.

#include <atomic>

namespace ro400::disk {

enum class StreamDirection { Read, Write };

// The descriptor of path opened for reading or writing, non-blocking; for
// writing, a FIFO is opened once a reader has it open. -1 with errno set
// (EINTR when stop was set first).
int openStreamWaiting(const char* path, StreamDirection direction, const std::atomic<bool>* stop);

// Waits until fd can be read or written; false with errno set (EINTR when
// stop was set first).
bool waitForStream(int fd, StreamDirection direction, const std::atomic<bool>* stop);

}  // namespace ro400::disk
