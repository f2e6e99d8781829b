// ro400-sim: serves a simulated RO400 supply on a pseudo-terminal until stopped.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "sim/link_owner.h"
#include "sim/sim_options.h"

int main(int argc, char** argv)
{
    using namespace ro400::sim;
    const std::string program = "ro400-sim";
    const SimOptions options = parseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::cerr << program << ": " << options.error << "\n"
                  << "Try '" << program << " --help'.\n";
        return 2;
    }
    if (options.showHelp) {
        std::cout << simHelp(program);
        return 0;
    }

    // Block the stop signals before any thread starts, then wait for one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // A link a running simulator serves stays its own; a stale one is replaced.
    const std::string& link = options.server.linkPath;
    if (!link.empty())
        if (const std::optional<pid_t> owner = simulatorServingLink(link)) {
            std::cerr << program << ": --link " << link << " belongs to the simulated supply of "
                      << "process " << *owner << ", which is still running; stop it or choose "
                      << "another link\n";
            return 1;
        }

    PtyServer server(SimulatedSupply(options.model), options.server);
    std::string error;
    if (!server.start(&error)) {
        std::cerr << program << ": " << error << "\n";
        return 1;
    }
    std::cout << server.devicePath() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
    for (const Request& r : server.requests()) {
        std::cerr << requestKindName(r.kind) << ":";
        for (const auto b : r.bytes)
            std::fprintf(stderr, " %02X", b);
        std::cerr << "\n";
    }
    return 0;
}
