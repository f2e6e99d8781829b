/*
 * Turns the window program's arguments into a CommandLine, writes its --help text and, before the
 * toolkit starts, tells whether a window can be shown at all. parseCommandLine walks the arguments
 * once. It offers each one to the supply-model chooser first and collects --port mappings into
 * result.ports. The pairing of --demo with --model and --port is checked only after the loop, so
 * their order on the line does not matter. Any error ends the parse at once, leaving the other
 * fields as far as they had got.
 */
#include "app/command_line.h"

#include "sim/model_options.h"

namespace ro400 {

namespace {

// A stray word is often a file or port meant for the window: say what is taken.
constexpr const char* kAcceptedOptions =
    "ro400-config takes only --port COMn=DEVICE, --demo [--model NAME], --list-ports, --help "
    "and --version";

// A null pointer and an empty string both count as unset, so a DISPLAY set to nothing is treated
// like no DISPLAY.
bool hasText(const char* value) { return value && *value; }

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine result;
    sim::ModelChoice model;
    bool demo = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string mapping;
        // The supply-model options are offered to model before the checks below; when it takes the
        // argument but reports an error, the parse stops with that error.
        if (model.take(args, i, result.error)) {
            if (!result.error.empty())
                return result;
            continue;
        }
        if (arg == "--demo") {
            demo = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            result.showHelp = true;
            continue;
        }
        if (arg == "--version") {
            result.showVersion = true;
            continue;
        }
        if (arg == "--list-ports") {
            result.listPorts = true;
            continue;
        }
        if (arg == "--port") {
            // --port as the last argument has no value to take.
            if (i + 1 == args.size()) {
                result.error = "--port needs a value COMn=DEVICE";
                return result;
            }
            mapping = args[++i];
        } else if (arg.rfind("--port=", 0) == 0) {
            mapping = arg.substr(7);
        } else {
            // "-x" is called an unknown option, while a bare "-" or a word such as "setup.cfg" is
            // an unexpected argument; both messages list what is accepted.
            result.error =
                (arg.size() > 1 && arg[0] == '-' ? "unknown option '" : "unexpected argument '")
                + arg + "'; " + kAcceptedOptions;
            return result;
        }
        if (!result.ports.mapFromText(mapping)) {
            result.error = "--port needs COMn=DEVICE with n from 1 to 20, not '" + mapping + "'";
            return result;
        }
    }
    // --model without --demo is an error, and so is --demo with any --port; demo is only filled
    // when neither holds.
    if (model.given() && !demo)
        result.error = "--model and the other supply options choose the demo's supply; give "
                       "them with --demo";
    else if (demo && !result.ports.overrides().empty())
        result.error = "--demo puts the simulated supply on COM1 and takes no --port";
    else if (demo)
        result.demo = model.model();
    return result;
}

std::string commandLineHelp(const std::string& program)
{
    return "Usage: " + program
           + " [--port COMn=DEVICE]... [--list-ports]\n"
             "       "
           + program
           + " --demo [--model NAME]\n"
             "\n"
             "Configures RO400 power supplies over a serial line.\n"
             "\n"
             "Options:\n"
             "  --port COMn=DEVICE  let port COMn (n from 1 to 20) of the port list open\n"
             "                      DEVICE, for example --port COM3=/dev/ttyUSB0;\n"
             "                      may be given once per port. Without it the numbers\n"
             "                      go to the USB and ACM adapters plugged in (in the\n"
             "                      order of their sockets), then to the built-in\n"
             "                      serial ports, then to /dev/ttyS0, /dev/ttyS1...\n"
             "      --demo          try the program without a supply: a simulated supply\n"
             "                      answers on COM1 inside the program (the other COM\n"
             "                      numbers have no device); --model and the supply\n"
             "                      options below choose which\n"
             "      --list-ports    print which device each COM number opens and exit\n"
             "  -h, --help          show this text and exit\n"
             "      --version       show the program version and exit\n"
             "\n"
             "Supply options, with --demo (as ro400-sim takes them):\n"
           + sim::modelOptionsHelp()
           + "\n"
             "Ctrl-C, SIGTERM and SIGHUP close the window as Exit does; an exchange under\n"
             "way is given up and the port released.\n";
}

std::optional<std::string> noDisplayMessage(const char* platform, const char* x11Display,
                                            const char* waylandDisplay)
{
    // A chosen platform that needs no display (offscreen, vnc, eglfs) is
    // left to Qt; so is one whose display variable is set.
    const std::string chosen = hasText(platform) ? platform : "";
    // An unset platform counts as both kinds, and a list such as "wayland;xcb" matches both; with
    // QT_QPA_PLATFORM=offscreen neither matches and no message is given.
    const bool x11 = chosen.empty() || chosen.find("xcb") != std::string::npos;
    const bool wayland = chosen.empty() || chosen.find("wayland") != std::string::npos;
    if (!x11 && !wayland)
        return std::nullopt;
    // One usable display is enough: with the platform unset and only WAYLAND_DISPLAY set, the
    // Wayland side lets the window start.
    if ((x11 && hasText(x11Display)) || (wayland && hasText(waylandDisplay)))
        return std::nullopt;
    return std::string("no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY "
                       "is set. Start ro400-config in a desktop session, or from a terminal "
                       "with DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) naming your desktop's "
                       "display; --list-ports, --help and --version need none");
}

}  // namespace ro400
