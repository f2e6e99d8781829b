#pragma once
// Options of the ro400-sim program. Plain C++.

#include <string>
#include <vector>

#include "sim/pty_server.h"

namespace ro400::sim {

struct SimOptions {
    SupplyModel model;
    ServerOptions server;
    bool showHelp = false;
    std::string error;  // empty when the options were understood
};

SimOptions parseSimOptions(const std::vector<std::string>& args);
std::string simHelp(const std::string& program);

}  // namespace ro400::sim
