/*
 * Turns port numbers into device paths through a map of overrides, and fills that map from the
 * program's options. parseCommandLine walks the arguments in order and hands each --port value to
 * parsePortMapping. It records each accepted mapping in the result's PortMap. The first option it
 * cannot use stops the walk and leaves its message in error.
 */
#include "port_names.h"

#include <cctype>
#include <charconv>

namespace ro400 {

std::string PortMap::devicePath(int comNumber) const
{
    if (const auto it = overrides_.find(comNumber); it != overrides_.end())
        return it->second;
    // An unmapped number counts from zero on the device side: COM3 gives /dev/ttyS2.
    return "/dev/ttyS" + std::to_string(comNumber - 1);
}

void PortMap::map(int comNumber, std::string devicePath)
{
    // A later mapping of the same number replaces the earlier one, which is why the last --port
    // wins.
    overrides_[comNumber] = std::move(devicePath);
}

namespace {

// "COMn=DEVICE" with n from 1 to 20 and a non-empty device; "COM" in any case.
bool parsePortMapping(const std::string& text, int& comNumber, std::string& device)
{
    const auto equals = text.find('=');
    // Three characters for COM and at least one digit must come before '=', so "COM=x" is refused
    // here.
    if (equals == std::string::npos || equals < 4)
        return false;
    for (int i = 0; i < 3; ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != "COM"[i])
            return false;
    const char* first = text.data() + 3;
    const char* last = text.data() + equals;
    // from_chars would accept a leading minus, so any sign is refused first and "COM-3" never
    // reaches it.
    if (*first == '+' || *first == '-')
        return false;
    const auto [end, ec] = std::from_chars(first, last, comNumber);
    // The digits must run right up to '=', so "COM3x=..." fails.
    if (ec != std::errc() || end != last)
        return false;
    if (comNumber < kFirstComNumber || comNumber > kLastComNumber)
        return false;
    // Everything after the first '=' is the device, so a path that holds '=' stays whole.
    device = text.substr(equals + 1);
    return !device.empty();
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string mapping;
        if (arg == "--help" || arg == "-h") {
            result.showHelp = true;
            continue;
        }
        if (arg == "--version") {
            result.showVersion = true;
            continue;
        }
        if (arg == "--port") {
            if (i + 1 == args.size()) {
                result.error = "--port needs a value COMn=DEVICE";
                return result;
            }
            mapping = args[++i];
        } else if (arg.rfind("--port=", 0) == 0) {
            // Seven characters are skipped: "--port=COM2=/dev/ttyUSB1" leaves "COM2=/dev/ttyUSB1".
            mapping = arg.substr(7);
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
        int comNumber = 0;
        std::string device;
        if (!parsePortMapping(mapping, comNumber, device)) {
            result.error = "--port needs COMn=DEVICE with n from 1 to 20, not '" + mapping + "'";
            return result;
        }
        result.ports.map(comNumber, std::move(device));
    }
    return result;
}

std::string commandLineHelp(const std::string& program)
{
    return "Usage: " + program + " [--port COMn=DEVICE]...\n"
           "\n"
           "Configures RO400 power supplies over a serial line.\n"
           "\n"
           "Options:\n"
           "  --port COMn=DEVICE  let port COMn (n from 1 to 20) of the port list open\n"
           "                      DEVICE, for example --port COM3=/dev/ttyUSB0;\n"
           "                      may be given once per port. Without it COMn opens\n"
           "                      /dev/ttyS<n-1>.\n"
           "  -h, --help          show this text and exit\n"
           "      --version       show the program version and exit\n";
}

}  // namespace ro400
