#pragma once
// The command line of ro400ctl. Plain C++.

#include <functional>
#include <string>
#include <vector>

#include "exchange/link_bounds.h"
#include "serial/port_enumeration.h"
#include "serial/port_names.h"

namespace ro400::ctl {

enum class Command {
    None,
    Identify,
    Load,
    Send,
    Diff,
    Ports,
    Scan,
    Station
};

struct CtlOptions {
    Command command = Command::None;
    std::vector<std::string> files;  // send: one; diff: one (with --port) or two
    std::string port;                // --port as given: COMn or a device path
    // Every --port in order: station runs one station per port; the other
    // commands take the last one (port).
    std::vector<std::string> portsGiven;
    PortMap ports;       // --map COMn=DEVICE
    std::string output;  // load -o FILE; empty: standard output
    bool verify = true;  // send: read back and compare
    std::string log;     // station: JSON Lines file, one object per unit
    int count = 0;       // station: units in all before it ends; 0: no end
    bool trace = false;
    bool json = false;        // one JSON object on standard output
    int voltageSystem = 400;  // --system: what the file's limits are for
    int retries = exchange::kRetryLimit;  // not an option: tests shorten the retry cycle
    // Not an option: where COM numbers come from; tests give the ports
    // the machine would list.
    std::function<std::vector<PortDescription>()> findPorts = presentSerialPorts;
    bool showHelp = false;
    bool showVersion = false;
    std::string error;  // empty when the command line was understood
};

CtlOptions parseCtlOptions(const std::vector<std::string>& args);

std::string ctlHelp(const std::string& program);

}  // namespace ro400::ctl
