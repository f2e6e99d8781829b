// Program start: the options, the application title, the three windows in
// their order, and the event loop until the main window closes.
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

#include "version/program_version.h"
#include "app/command_line.h"
#include "app/program_windows.h"
#include "app/stop_signal_watch.h"
#include "disk/checked_output.h"
#include "process/stop_signals.h"
#include "serial/port_enumeration.h"

namespace {

// The options that print and exit; none when the window is to open.
std::optional<int> printOnly(const ro400::CommandLine& options)
{
    const std::string program = "ro400-config";
    // Text that did not reach standard output is an error of its own.
    ro400::disk::CheckedOutput standardOutput(STDOUT_FILENO);
    std::ostream out(&standardOutput);
    if (options.showHelp)
        out << ro400::commandLineHelp(program);
    else if (options.showVersion)
        out << program << " " << ro400::kProgramVersion << "\n";
    else if (options.listPorts)
        out << ro400::portTableText(
            ro400::assignComPorts(ro400::presentSerialPorts(), options.ports), "--port");
    else
        return std::nullopt;
    return ro400::disk::exitAfterOutput(standardOutput, program, 0);
}

}  // namespace

int main(int argc, char* argv[])
{
    // A stop signal during the start-up waits for the window's handler and
    // then closes it as Exit does; the threads the toolkit starts keep them
    // held, so they all reach this thread.
    ro400::process::holdStopSignals();
    // Options first, so --help and a mistyped option need no display.
    const ro400::CommandLine options =
        ro400::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::cerr << "ro400-config: " << options.error << "\nTry 'ro400-config --help'.\n";
        return ro400::kUsageExitStatus;
    }
    if (const std::optional<int> status = printOnly(options))
        return *status;
    if (const auto message =
            ro400::noDisplayMessage(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                    std::getenv("WAYLAND_DISPLAY"))) {
        std::cerr << "ro400-config: " << *message << "\n";
        return ro400::kNoDisplayExitStatus;
    }

    QApplication app(argc, argv);
    ro400::setApplicationIdentity();
    ro400::ProgramWindows windows(options.demo);
    windows.lcd.setPortMap(options.ports);
    // A stop signal closes the main window as Exit does; its destruction
    // after the event loop gives the port back.
    const ro400::StopSignalWatch stopSignals([&windows] { windows.lcd.close(); });
    ro400::process::releaseStopSignals();
    return app.exec();
}
