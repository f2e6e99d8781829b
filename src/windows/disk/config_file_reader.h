#pragma once
// Reads the first four lines of a configuration file without trusting its
// size or content: at most kConfigReadBound bytes are read, each line is cut
// at kConfigLineBound bytes (splitConfigLines), so a huge or binary file
// cannot flood memory. Anything but a file on a disk (a pipe, a device,
// a console) is refused unless the caller reads it as a stream.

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
    Refuse,        // a pipe or device is an error ("Invalid argument")
    ReadAsStream,  // read as a stream until it ends
};

// path in UTF-8. A folder is always refused ("Is a directory"). A stream
// is read no further once stop is set (a console's stop), with the words
// of an interrupted call.
ConfigFileRead readConfigFile(const std::string& path, SpecialFiles special = SpecialFiles::Refuse,
                              const std::atomic<bool>* stop = nullptr);

}  // namespace ro400
