#pragma once
// The window program's options. Plain C++, no toolkit.

#include <string>
#include <vector>

#include "serial/port_names.h"

namespace ro400 {

struct CommandLine {
    PortMap ports;
    bool showHelp = false;
    bool showVersion = false;
    bool listPorts = false;
    std::string error;  // empty when the options were understood
};

// Parses the program's options (without the program name):
//   --port COMn=DEVICE  or  --port=COMn=DEVICE  (repeatable; the last wins)
//   --help, -h
//   --version
//   --list-ports
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The text --help prints.
std::string commandLineHelp(const std::string& program);

// Exit status for options that were not understood.
inline constexpr int kUsageExitStatus = 2;

}  // namespace ro400
