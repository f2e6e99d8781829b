#pragma once
// Which device path each port number COM1..COM20 of the port list opens, and
// the program options that change it. Plain C++, no toolkit.

#include <map>
#include <string>
#include <vector>

namespace ro400 {

inline constexpr int kFirstComNumber = 1;
inline constexpr int kLastComNumber = 20;

class PortMap {
public:
    // COMn opens /dev/ttyS<n-1> unless mapped to another path.
    std::string devicePath(int comNumber) const;
    void map(int comNumber, std::string devicePath);

private:
    std::map<int, std::string> overrides_;
};

struct CommandLine {
    PortMap ports;
    bool showHelp = false;
    bool showVersion = false;
    std::string error;  // empty when the options were understood
};

// Parses the program's options (without the program name):
//   --port COMn=DEVICE  or  --port=COMn=DEVICE  (repeatable; the last wins)
//   --help, -h
//   --version
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The text --help prints.
std::string commandLineHelp(const std::string& program);

// Exit status for options that were not understood.
inline constexpr int kUsageExitStatus = 2;

}  // namespace ro400
