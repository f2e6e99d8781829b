// ro400ctl: programs RO400 supplies from the command line.
#include <iostream>
#include <unistd.h>

#include "disk/checked_output.h"
#include "tools/ro400ctl/ctl_commands.h"
#include "tools/ro400ctl/exit_status.h"
#include "tools/ro400ctl/program_start.h"
#include "tools/ro400ctl/stop_signals.h"

namespace {

int run(const std::string& program, int argc, char** argv, std::ostream& out, std::ostream& err)
{
    using namespace ro400::ctl;
    const CtlOptions options = parseCtlOptions(programArguments(argc, argv));
    if (options.showVersion) {
        out << versionText(program);
        return kExitOk;
    }
    if (options.showHelp) {
        out << ctlHelp(program);
        return kExitOk;
    }
    if (!options.error.empty()) {
        err << program << ": " << options.error << "\nTry '" << program << " --help'.\n";
        return kExitUsage;
    }
    // Ctrl-C, SIGTERM and SIGHUP: a station ends between units, the other
    // commands within the exchange under way, leaving the port as found.
    catchStopSignals();
    return runCtl(options, out, err);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string program = "ro400ctl";
    // Results that did not reach standard output are an error of their own.
    // Both outputs give their text up on a stop signal while their reader
    // takes nothing (a terminal stopped by Ctrl+S), so that the exchange
    // under way still ends and leaves the port as it found it.
    const std::atomic<bool>& stop = ro400::ctl::stopSignalled();
    ro400::disk::CheckedOutput standardOutput(STDOUT_FILENO, &stop);
    std::ostream out(&standardOutput);
    ro400::disk::CheckedOutput standardError(STDERR_FILENO, &stop);
    std::ostream err(&standardError);
    err << std::unitbuf;  // notes and the trace as they come
    const int status = run(program, argc, argv, out, err);
    return ro400::disk::exitAfterOutput(standardOutput, program, status);
}
