/*
 * Turns the command-line words into a CtlOptions in one pass: options and their values are read as
 * they come, the first plain word becomes the command and later plain words become files. The
 * first error stops the pass and is left in error instead of being thrown. Once the command is
 * known, every option written is checked against it with optionRefusal, and checkArity then checks
 * the number of files and the port. ctlHelp builds the usage text, taking the port, stop and
 * example parts from platformHelp.
 */
#include "tools/ro400ctl/ctl_options.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "tools/ro400ctl/option_scope.h"
#include "tools/ro400ctl/platform_help.h"

namespace ro400::ctl {

namespace {

// A day: longer waits are a typing slip.
constexpr int kLongestWaitSeconds = 86400;

bool takesValue(const std::string& option)
{
    // Only these options take a value, as the next word or, for words beginning with "--", after
    // "="; "-o=x" is not split and ends as an unknown option.
    return option == "--port" || option == "--map" || option == "-o" || option == "--output"
           || option == "--system" || option == "--log" || option == "--count"
           || option == "--wait";
}

// Checks the number of files and the port for the command.
void checkArity(CtlOptions& o)
{
    // Called last, only when parsing found no error; it leaves error empty when the files and the
    // port fit the command.
    const std::size_t files = o.files.size();
    switch (o.command) {
    case Command::None:
        o.error = "no command given (identify, load, send, diff, ports, scan or station)";
        return;
    case Command::Ports:
    case Command::Scan:
        if (files != 0)
            o.error = "unexpected argument '" + o.files.front() + "'";
        return;
    case Command::Identify:
    case Command::Load:
        if (files != 0)
            o.error = "unexpected argument '" + o.files.front() + "'";
        else if (o.port.empty())
            o.error = "--port is missing";
        return;
    case Command::Send:
        if (files != 1)
            o.error = "send needs exactly one configuration file";
        else if (o.port.empty())
            o.error = "--port is missing";
        return;
    case Command::Station:
        if (files != 1)
            o.error = "station needs exactly one configuration file";
        else if (o.port.empty())
            o.error = "--port is missing";
        return;
    case Command::Diff:
        // diff accepts exactly one file with --port or two files without it; none or more than two
        // files are refused whatever the port.
        if (files == 1 && o.port.empty())
            o.error = "diff needs a second file or --port";
        else if (files == 2 && !o.port.empty())
            o.error = "diff compares two files or a file with the supply, not both";
        else if (files == 0 || files > 2)
            o.error = "diff needs one file and --port, or two files";
        return;
    }
}

// A whole number from 1 up, digits only.
std::optional<int> positiveNumber(const std::string& text)
{
    int value = 0;
    const char* last = text.data() + text.size();
    // from_chars reads no leading spaces or "+", and an out-of-range number sets ec, so
    // "99999999999" is refused as well as "5x" or "-3".
    const auto [end, ec] = std::from_chars(text.data(), last, value);
    // end != last refuses trailing characters, and value < 1 refuses "0".
    if (text.empty() || ec != std::errc() || end != last || value < 1)
        return std::nullopt;
    return value;
}

}  // namespace

CtlOptions parseCtlOptions(const std::vector<std::string>& args)
{
    CtlOptions o;
    // Used for the duplicate test below and, after the loop, for optionRefusal against the
    // command.
    std::vector<std::string> given;  // the options as written, checked once the command is known
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasValue = false;
        // "--port=COM3" becomes arg "--port" with value "COM3"; "--port=" gives an empty value
        // that still counts as given.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.erase(eq);
            hasValue = true;
        }
        // Without "=", the next word is taken whatever it is: "--port --json" sets the port to
        // "--json".
        if (takesValue(arg) && !hasValue) {
            if (i + 1 == args.size()) {
                // The option was the last word, so there is nothing to take as its value.
                o.error = arg + " needs a value";
                return o;
            }
            value = args[++i];
        } else if (!takesValue(arg) && hasValue) {
            // A flag written with "=", such as "--json=1", is refused.
            o.error = "option " + arg + " takes no value";
            return o;
        }

        // A second file to write would leave the first unwritten without a word.
        if ((arg == "-o" || arg == "--output" || arg == "--log")
            && std::any_of(given.begin(), given.end(), [&](const std::string& g) {
                   // given is checked before this word is added, so the first occurrence passes;
                   // "-o" and "--output" count as one option, while "--log" clashes only with a
                   // second "--log".
                   return g == arg || (arg != "--log" && (g == "-o" || g == "--output"));
               })) {
            // The message names "-o" even when "--output" was written.
            o.error = (arg == "--log" ? std::string("--log") : std::string("-o"))
                      + " may be given only once";
            return o;
        }
        // A lone "-" is not recorded as an option and falls through to the command or file
        // branches.
        if (arg.size() > 1 && arg[0] == '-')
            given.push_back(arg);
        if (arg == "-h" || arg == "--help") {
            o.showHelp = true;
        } else if (arg == "--version") {
            o.showVersion = true;
        } else if (arg == "--json") {
            o.json = true;
        } else if (arg == "--port") {
            o.port = value;
            // --port may be repeated: port keeps the last value and portsGiven keeps all of them
            // in order.
            o.portsGiven.push_back(value);
        } else if (arg == "--map") {
            // Same form and rules as the window's --port COMn=DEVICE.
            if (!o.ports.mapFromText(value)) {
                o.error = "--map needs COMn=DEVICE with n from 1 to 20, not '" + value + "'";
                return o;
            }
        } else if (arg == "-o" || arg == "--output") {
            // "-" is standard output, as without -o.
            o.output = value == "-" ? std::string() : value;
        } else if (arg == "--system") {
            // Only these three texts pass, so the stoi below always succeeds.
            if (value != "400" && value != "445" && value != "500") {
                o.error = "--system must be 400, 500 or 445, not '" + value + "'";
                return o;
            }
            o.voltageSystem = std::stoi(value);
        } else if (arg == "--log") {
            o.log = value;
        } else if (arg == "--count") {
            const std::optional<int> count = positiveNumber(value);
            if (!count) {
                o.error = "--count must be a whole number of units from 1, not '" + value + "'";
                return o;
            }
            o.count = *count;
        } else if (arg == "--wait") {
            const std::optional<int> seconds =
                value == "0" ? std::optional<int>(0) : positiveNumber(value);
            // Anything above one day, 86400 seconds, is refused.
            if (!seconds || *seconds > kLongestWaitSeconds) {
                o.error = "--wait must be a whole number of seconds from 0 to "
                          + std::to_string(kLongestWaitSeconds) + ", not '" + value + "'";
                return o;
            }
            o.waitSeconds = *seconds;
        } else if (arg == "--no-verify") {
            o.verify = false;
        } else if (arg == "--trace") {
            o.trace = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            o.error = "unknown option '" + arg + "'";
            return o;
        } else if (o.command == Command::None) {
            if (arg == "identify")
                o.command = Command::Identify;
            else if (arg == "load")
                o.command = Command::Load;
            else if (arg == "send")
                o.command = Command::Send;
            else if (arg == "diff")
                o.command = Command::Diff;
            else if (arg == "ports")
                o.command = Command::Ports;
            else if (arg == "scan")
                o.command = Command::Scan;
            else if (arg == "station")
                o.command = Command::Station;
            else {
                o.error = "unknown command '" + arg + "'";
                return o;
            }
        } else {
            // Files keep their order; diff reads files[0] as the left side and the last as the
            // right.
            o.files.push_back(arg);
        }
    }
    // Help and version skip the command checks, but an error met earlier in the words has already
    // been returned.
    if (o.showHelp || o.showVersion)
        return o;
    // Without a command the option checks are skipped, and checkArity reports the missing command.
    if (o.command != Command::None)
        for (const std::string& option : given)
            if (const auto refusal = optionRefusal(option, o.command)) {
                o.error = *refusal;
                return o;
            }
    checkArity(o);
    return o;
}

namespace {

// The platform's examples, the program's name put in for "{program}".
std::string examplesText(const std::string& program)
{
    std::string text;
    // Each line is a copy, so the replacement leaves platformHelp's examples unchanged.
    for (std::string line : platformHelp().examples) {
        const std::size_t at = line.find("{program}");
        // Only the first "{program}" in a line is replaced; 9 is that placeholder's length.
        if (at != std::string::npos)
            line.replace(at, 9, program);
        text += "  " + line + "\n";
    }
    return text;
}

}  // namespace

std::string ctlHelp(const std::string& program)
{
    // Each usage line after the first is indented by seven spaces to sit under the text after
    // "Usage: ".
    return "Usage: " + program
           + " identify --port PORT [--wait SECONDS]\n"
             "       "
           + program
           + " load --port PORT [-o FILE] [--wait SECONDS]\n"
             "       "
           + program
           + " send FILE --port PORT [--no-verify] [--system 400|500|445] [--wait SECONDS]\n"
             "       "
           + program
           + " diff FILE --port PORT [--wait SECONDS]\n"
             "       "
           + program
           + " diff FILE_A FILE_B\n"
             "       "
           + program
           + " ports [--map COMn=DEVICE]...\n"
             "       "
           + program
           + " scan [--map COMn=DEVICE]...\n"
             "       "
           + program
           + " station FILE --port PORT... [--log FILE.jsonl] [--count N]\n"
             "\n"
             "Programs RO400 power supplies over a serial line from the command line,\n"
             "with the same configuration files as the ro400-config window.\n"
             "\n"
             "Commands:\n"
             "  identify  print model, line monitor, output variant and mains system\n"
             "  load      read the supply's configuration and write it as a configuration\n"
             "            file (standard output, or FILE with -o, replaced in one step)\n"
             "  send      check FILE as the window does, write it into the supply, read it\n"
             "            back and compare every field\n"
             "  diff      list the fields in which the supply and FILE (or two files) differ\n"
           + platformHelp().portsCommand +
             "  scan      send the identification request (two bytes) to every port that\n"
             "            is present and list which supplies answered\n"
             "  station   program supply after supply: wait for one to answer, send FILE\n"
             "            as send does, print one line for it, wait until it is unplugged;\n"
             "            one station per --port, until Ctrl-C or --count units\n"
             "\n"
             "Options:\n"
           + platformHelp().portOptions +
             "  -o, --output FILE   load: write FILE instead of standard output (- for it)\n"
             "  --no-verify         send: do not read the configuration back\n"
             "  --log FILE.jsonl    station: append one JSON object per unit to FILE\n"
             "  --count N           station: end after N units (on all ports together)\n"
             "  --system 400|500|445\n"
             "                      send, station: the system the file's input-voltage\n"
             "                      limits are for (default 400, as in a freshly started\n"
             "                      window); a supply with line monitor reporting the\n"
             "                      other mains system is refused\n"
             "  --wait SECONDS      identify, load, send, diff: how long to wait for a port\n"
             "                      another program holds (default 5; 0: do not wait).\n"
             "                      The command holds the port from its first exchange\n"
             "                      to its last, so no other program comes in between\n"
             "  --trace             print every request and reply in hexadecimal with\n"
             "                      millisecond times to standard error\n"
             "  --json              print the result as one JSON object (identify, load,\n"
             "                      diff, ports, scan; fields in the manual page)\n"
             "  -h, --help          show this text\n"
             "      --version       show the program version\n"
             "\n"
             "A try without usable answer is repeated up to 15 times, 250 ms apart.\n"
             "\n"
             "Exit status: 0 success (diff: no differences), 1 the supply refused,\n"
             "verification failed or the configurations differ, 2 usage or file error\n"
             "(including an invalid field), 3 no usable answer from the supply or port\n"
             "unusable or held past --wait (scan: no supply answered). station: 0 every\n"
             "unit passed, 1 a unit failed.\n"
             "\n"
           + platformHelp().stops +
             "\n"
             "Examples:\n"
           + examplesText(program);
}

}  // namespace ro400::ctl
