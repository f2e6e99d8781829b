#pragma once
// The parts of --help that differ between Linux and Windows: how ports are
// named, how a run is stopped, and the examples. posix/ and windows/ hold
// the two sides.

#include <string>
#include <vector>

namespace ro400::ctl {

struct PlatformHelp {
    std::string portsCommand;  // the lines of the "ports" command
    std::string portOptions;   // the lines of --port and --map
    std::string stops;         // the paragraph on stopping a run
    // Example lines; "{program}" stands for the program's name.
    std::vector<std::string> examples;
};

const PlatformHelp& platformHelp();

}  // namespace ro400::ctl
