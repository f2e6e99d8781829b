// Program start: the options, the application title, the three windows in
// their order, and the event loop until the main window closes.
#include <QApplication>
#include <iostream>

#include "version/program_version.h"
#include "app/command_line.h"
#include "app/program_windows.h"
#include "serial/port_enumeration.h"

int main(int argc, char* argv[])
{
    // Options first, so --help and a mistyped option need no display.
    const ro400::CommandLine options =
        ro400::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::cerr << "ro400-config: " << options.error << "\nTry 'ro400-config --help'.\n";
        return ro400::kUsageExitStatus;
    }
    if (options.showHelp) {
        std::cout << ro400::commandLineHelp("ro400-config");
        return 0;
    }
    if (options.showVersion) {
        std::cout << "ro400-config " << ro400::kProgramVersion << "\n";
        return 0;
    }

    if (options.listPorts) {
        std::cout << ro400::portTableText(
            ro400::assignComPorts(ro400::presentSerialPorts(), options.ports), "--port");
        return 0;
    }

    QApplication app(argc, argv);
    ro400::setApplicationIdentity();
    ro400::ProgramWindows windows;
    windows.lcd.setPortMap(options.ports);
    return app.exec();
}
