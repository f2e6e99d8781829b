#pragma once
// Replaces a file in one step: a reader sees the old file or the complete
// new one, never a part, and a failed write leaves the old file as it was.

#include <optional>
#include <string>
#include <string_view>

namespace ro400::disk {

// path in UTF-8. Returns the system's error text when the file could not
// be written.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view text);

}  // namespace ro400::disk
