#pragma once
// Reads the first four lines of a configuration file without trusting its
// size or content: at most kConfigReadBound bytes are read, each line is cut
// at kConfigLineBound bytes (splitConfigLines), and anything but a regular file is refused, so
// a huge, binary or special file (FIFO, device) neither floods memory nor
// blocks the window.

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

// path in the file system's encoding (UTF-8 on Debian).
ConfigFileRead readConfigFile(const std::string& path);

}  // namespace ro400
