#pragma once
// The window program's options. Plain C++, no toolkit.

#include <optional>
#include <string>
#include <vector>

#include "serial/port_names.h"
#include "sim/supply_model.h"

namespace ro400 {

struct CommandLine {
    PortMap ports;
    // --demo: the simulated supply inside the program, of this model.
    std::optional<sim::SupplyModel> demo;
    bool showHelp = false;
    bool showVersion = false;
    bool listPorts = false;
    std::string error;  // empty when the options were understood
};

// Parses the program's options (without the program name):
//   --port COMn=DEVICE  or  --port=COMn=DEVICE  (repeatable; the last wins)
//   --demo [--model NAME | --flags HEX ...]  (the model options of ro400-sim)
//   --help, -h
//   --version
//   --list-ports
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The text --help prints.
std::string commandLineHelp(const std::string& program);

// Why the window cannot be shown, read from QT_QPA_PLATFORM, DISPLAY and
// WAYLAND_DISPLAY (null when unset); none when a display is there or the
// chosen platform needs none. Checked before the toolkit starts, which
// would otherwise abort.
std::optional<std::string> noDisplayMessage(const char* platform, const char* x11Display,
                                            const char* waylandDisplay);

// Exit status when there is no display.
inline constexpr int kNoDisplayExitStatus = 1;

// Exit status for options that were not understood.
inline constexpr int kUsageExitStatus = 2;

}  // namespace ro400
