// ro400ctl: programs RO400 supplies from the command line.
#include <iostream>

#include "tools/ro400ctl/ctl_commands.h"
#include "tools/ro400ctl/exit_status.h"
#include "tools/ro400ctl/stop_signals.h"

int main(int argc, char** argv)
{
    using namespace ro400::ctl;
    const std::string program = "ro400ctl";
    const CtlOptions options = parseCtlOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (options.showVersion) {
        std::cout << versionText(program);
        return kExitOk;
    }
    if (options.showHelp) {
        std::cout << ctlHelp(program);
        return kExitOk;
    }
    if (!options.error.empty()) {
        std::cerr << program << ": " << options.error << "\nTry '" << program << " --help'.\n";
        return kExitUsage;
    }
    // Ctrl-C ends the other commands at once; a station ends between units.
    if (options.command == Command::Station)
        catchStopSignals();
    return runCtl(options, std::cout, std::cerr);
}
