#pragma once
// Writes into a pipe or a device (NUL, CON, \\.\pipe\...) as a stream: such
// a file cannot be replaced by a new one as a file on a disk is.

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace ro400::disk {

// True when path names something that exists and is not a file on a disk;
// a folder counts as such and fails on writing.
bool isSpecialFile(const std::string& path);

// Opens path for writing without creating or truncating it and writes the
// whole text. Returns the system's error text when that failed, or when
// stop was set first.
std::optional<std::string> writeToStream(const std::string& path, std::string_view text,
                                         const std::atomic<bool>* stop = nullptr);

}  // namespace ro400::disk
