/*
 * Turns ro400-sim's arguments into a SimOptions: the supply model's flags, server pacing, the
 * fault plan and the link path. Parsing stops at the first error, which is left in error; fields
 * set before it remain, and later arguments are not read. The output-voltage choice is settled
 * only after the loop, because its default depends on the flags. simHelp supplies the matching
 * usage text.
 */
#include "sim/sim_options.h"

#include <charconv>
#include <optional>

namespace ro400::sim {

namespace {

std::optional<int> parseNumber(const std::string& text, int base, int max)
{
    std::string_view s = text;
    // Only base 16 accepts a 0x or 0X prefix, so "--flags 0x1F" and "--flags 1F" give the same
    // value.
    if (base == 16 && (s.starts_with("0x") || s.starts_with("0X")))
        s.remove_prefix(2);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
    // The whole text must parse: empty text, trailing characters, negative values and values above
    // max all fail; "12a" at base 10 fails, while "ff" at base 16 with max 0xFF gives 255.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || value < 0 || value > max)
        return std::nullopt;
    return value;
}

}  // namespace

SimOptions parseSimOptions(const std::vector<std::string>& args)
{
    SimOptions o;
    // Stays unset until an output-voltage option is seen; the last of --output-voltage and
    // --no-output-voltage wins.
    std::optional<bool> outputVoltageBytes;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as this option's value and advances i past it, so the loop does
        // not read the value as an option; at the end of the list it records the error and returns
        // null.
        auto value = [&]() -> const std::string* {
            if (i + 1 == args.size()) {
                o.error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        // A bad number gets an error naming the option and the text; a missing value has already
        // set its own error in value().
        auto numberOption = [&](int base, int max) -> std::optional<int> {
            const std::string* v = value();
            if (!v)
                return std::nullopt;
            const auto n = parseNumber(*v, base, max);
            if (!n)
                o.error = arg + ": not a valid value: '" + *v + "'";
            return n;
        };
        // --help only sets a flag, so later options are still parsed, and main checks an error
        // among them before showing help.
        if (arg == "--help" || arg == "-h") {
            o.showHelp = true;
        } else if (arg == "--flags") {
            const auto n = numberOption(16, 0xFF);
            if (!n)
                return o;
            o.model.flags = static_cast<std::uint8_t>(*n);
        } else if (arg == "--output-voltage") {
            outputVoltageBytes = true;
        } else if (arg == "--no-output-voltage") {
            outputVoltageBytes = false;
        } else if (arg == "--second-version") {
            o.model.secondVersion = true;
        } else if (arg == "--invert-available") {
            o.model.invertAvailable = true;
        } else if (arg == "--paced") {
            o.server.paced = true;
        } else if (arg == "--fault") {
            const std::string* v = value();
            if (!v)
                return o;
            const auto fault = faultFromName(*v);
            if (!fault) {
                o.error = "--fault: unknown fault '" + *v + "'";
                return o;
            }
            // Only the last --fault counts; the count and delay are separate fields, so their
            // order relative to --fault does not matter.
            o.server.faults.fault = *fault;
        } else if (arg == "--fault-count") {
            const auto n = numberOption(10, 1000000);
            if (!n)
                return o;
            o.server.faults.count = *n;
        } else if (arg == "--late-ms") {
            const auto n = numberOption(10, 60000);
            if (!n)
                return o;
            o.server.faults.lateMs = *n;
        } else if (arg == "--link") {
            const std::string* v = value();
            if (!v)
                return o;
            o.server.linkPath = *v;
        } else {
            o.error = "unknown option '" + arg + "'";
            return o;
        }
    }
    // Adjustable supplies send their output voltage unless told otherwise.
    o.model.outputVoltageBytes = outputVoltageBytes.value_or(o.model.adjustable());
    return o;
}

std::string simHelp(const std::string& program)
{
    // The option names listed here are the ones parseSimOptions accepts; main prints this text to
    // standard output.
    return "Usage: " + program
           + " [options]\n"
             "\n"
             "A simulated RO400 supply on a pseudo-terminal. Prints the path to open\n"
             "and serves until stopped (Ctrl-C or SIGTERM).\n"
             "\n"
             "Options:\n"
             "  --flags HEX           identification flags (default 85: line monitor,\n"
             "                        10 A, 400 V system reported; 18: adjustable 20 A)\n"
             "  --output-voltage      read-out carries the output voltage (default for\n"
             "                        adjustable supplies)\n"
             "  --no-output-voltage   read-out without the output voltage\n"
             "  --second-version      line-monitor read-out carries a second version\n"
             "  --invert-available    read-out offers the output-invert boxes\n"
             "  --paced               bytes take their time at 9600 baud\n"
             "  --fault KIND          none, silence, late, wrong-check, split, oversize,\n"
             "                        bad-ack, garbage, store-other (a write is\n"
             "                        acknowledged but the hours are stored one higher)\n"
             "                        or stale-read-out (the identification answer runs\n"
             "                        past 50 bytes into a read-out of other hours; the\n"
             "                        real read-out comes --late-ms later, try 40)\n"
             "  --fault-count N       the fault hits the first N replies only (0: all)\n"
             "  --late-ms N           delay of a late reply (default 250)\n"
             "  --link PATH           also reach the terminal through this symbolic link;\n"
             "                        refused while another running ro400-sim serves it\n"
             "  -h, --help            show this text and exit\n";
}

}  // namespace ro400::sim
