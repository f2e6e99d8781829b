/*
 * Turns the simulator's command-line options into a SupplyModel. The caller walks its argument
 * list and hands each position to take(), which consumes a recognised option and its value, writes
 * flags and read-out switches into model_ and marks the choice as given. model() is read once the
 * walk is done, because only then is it known whether the output-voltage choice was left open and
 * must follow the adjustable flag. flagsOfModel() backs --model by matching a normalised name
 * against every family and rating in both spellings.
 */
#include "sim/model_options.h"

#include <cctype>
#include <charconv>

namespace ro400::sim {

namespace {

// Accepts hex digits with or without a 0x or 0X prefix and nothing else: "0x85" and "85" both give
// 133, while "0x" alone, "85h", a value above max or a digit string too long for int give none; a
// leading minus gets through from_chars and is caught by value < 0.
std::optional<int> parseHex(const std::string& text, int max)
{
    std::string_view s = text;
    if (s.starts_with("0x") || s.starts_with("0X"))
        s.remove_prefix(2);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || value < 0 || value > max)
        return std::nullopt;
    return value;
}

// Upper case without blanks: "ktm 400/24-10" gives "KTM400/24-10".
std::string squeezed(const std::string& name)
{
    std::string out;
    for (const char c : name)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Example: "ktm 400/24-40" squeezes to "KTM400/24-40", which matches family KTM with rating 40 and
// gives 0x80 | 0x01 | 0x04 | 0x08 = 0x8D; "KTM-10" gives 0x85, the SupplyModel default.
std::optional<std::uint8_t> flagsOfModel(const std::string& name)
{
    const std::string n = squeezed(name);
    const struct {
        const char* family;
        std::uint8_t flags;
    } families[] = {
        // Fixed output reports its mains system (400 V); adjustable ones do not.
        {"KTAM", kFlagLineMonitor | kFlagAdjustable},
        {"KTAN", kFlagAdjustable},
        {"KTM", kFlagLineMonitor | kFlagSystemReported},
        {"KTN", kFlagSystemReported},
    };
    const struct {
        const char* rating;
        std::uint8_t flags;
    } ratings[] = {{"10", kFlag10A}, {"20", kFlag20A}, {"40", kFlag10A | kFlag20A}};
    // All 4 × 3 × 2 = 24 spellings are compared for exact equality, so the order of families and
    // ratings does not change the result; a name such as "KTM" alone or one with a trailing "A"
    // matches nothing.
    for (const auto& family : families)
        for (const auto& rating : ratings)
            for (const std::string& form : {std::string(family.family) + "400/24-" + rating.rating,
                                            std::string(family.family) + "-" + rating.rating})
                if (n == form)
                    return static_cast<std::uint8_t>(family.flags | rating.flags);
    return std::nullopt;
}

// Precondition: i < args.size(). Returns true for every recognised option even when error was set,
// so the caller must check error as well as the result; a missing value leaves i unchanged.
bool ModelChoice::take(const std::vector<std::string>& args, std::size_t& i, std::string& error)
{
    const std::string& arg = args[i];
    auto value = [&]() -> const std::string* {
        if (i + 1 == args.size()) {
            error = arg + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    if (arg == "--model") {
        if (const std::string* v = value()) {
            // --model and --flags both overwrite model_.flags, so the last of them on the command
            // line wins; the other switches already read are kept.
            if (const auto flags = flagsOfModel(*v))
                model_.flags = *flags;
            else
                error = "--model: unknown model '" + *v
                        + "' (KTM, KTN, KTAM or KTAN 400/24-10, -20 or -40, e.g. KTM-10)";
        }
    } else if (arg == "--flags") {
        if (const std::string* v = value()) {
            if (const auto n = parseHex(*v, 0xFF))
                model_.flags = static_cast<std::uint8_t>(*n);
            else
                error = arg + ": not a valid value: '" + *v + "'";
        }
    } else if (arg == "--output-voltage") {
        // Kept as an optional so that model() can tell an explicit choice from none.
        outputVoltageBytes_ = true;
    } else if (arg == "--no-output-voltage") {
        outputVoltageBytes_ = false;
    } else if (arg == "--second-version") {
        model_.secondVersion = true;
    } else if (arg == "--invert-available") {
        model_.invertAvailable = true;
    } else {
        return false;
    }
    // Set for any recognised option, also one whose value was refused.
    given_ = true;
    return true;
}

SupplyModel ModelChoice::model() const
{
    SupplyModel model = model_;
    // Example: --model KTAN-20 gives flags 0x18, which is adjustable, so the read-out carries the
    // output voltage unless --no-output-voltage was read; KTM-10 leaves it off unless
    // --output-voltage was read.
    model.outputVoltageBytes = outputVoltageBytes_.value_or(model.adjustable());
    return model;
}

std::string modelOptionsHelp()
{
    return "  --model NAME          the supply: KTM, KTN, KTAM or KTAN 400/24-10, -20\n"
           "                        or -40 as the window names it, or short: KTM-10\n"
           "                        (default KTM 400/24-10)\n"
           "  --flags HEX           identification flags instead (default 85: line\n"
           "                        monitor, 10 A, 400 V system reported; 18:\n"
           "                        adjustable 20 A)\n"
           "  --output-voltage      read-out carries the output voltage (default for\n"
           "                        adjustable supplies)\n"
           "  --no-output-voltage   read-out without the output voltage\n"
           "  --second-version      line-monitor read-out carries a second version\n"
           "  --invert-available    read-out offers the output-invert boxes\n";
}

}  // namespace ro400::sim
