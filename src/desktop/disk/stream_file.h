#pragma once
// Writes into a FIFO or a device (/dev/stdout, a terminal) as a stream:
// such a file cannot be replaced by a new one as a regular file is.

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace ro400::disk {

// True when path names something that exists and is not a regular file
// (links followed); a folder counts as such and fails on writing.
bool isSpecialFile(const std::string& path);

// Opens path for writing without creating or truncating it and writes the
// whole text; a FIFO is waited for until a program reads it. Returns the
// system's error text when that failed, or when stop was set first.
std::optional<std::string> writeToStream(const std::string& path, std::string_view text,
                                         const std::atomic<bool>* stop = nullptr);

}  // namespace ro400::disk
