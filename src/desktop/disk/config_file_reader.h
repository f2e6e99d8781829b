#pragma once
// Reads the first four lines of a configuration file without trusting its
// size or content: at most kConfigReadBound bytes are read, each line is cut
// at kConfigLineBound bytes (splitConfigLines), so a huge or binary file
// cannot flood memory. The window refuses anything but a regular file, as a
// FIFO without writer would block it; a command line may read a FIFO or a
// device as a stream, bounded the same way.

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

#include "configfile/config_file.h"

namespace ro400 {

inline constexpr std::size_t kConfigReadBound = 64 * 1024;

struct ConfigFileRead {
    bool ok = false;
    std::string error;  // the system's error text when not ok
    ConfigFileLines lines;
    std::size_t bytesRead = 0;
};

enum class SpecialFiles {
    Refuse,        // a FIFO or device is an error (EINVAL)
    ReadAsStream,  // opened and read as a stream, waiting for its writer
};

// path in the file system's encoding (UTF-8 on Debian). A folder is always
// refused. A stream's wait for its writer ends when stop is set (a stop
// signal), with the error text of EINTR.
ConfigFileRead readConfigFile(const std::string& path, SpecialFiles special = SpecialFiles::Refuse,
                              const std::atomic<bool>* stop = nullptr);

}  // namespace ro400
