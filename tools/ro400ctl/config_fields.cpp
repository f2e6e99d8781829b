/*
 * Turns a configuration snapshot into an ordered list of labelled, normalised text values and
 * compares two such lists position by position. Because configFields always builds the same fields
 * in the same order, index i names the same field in both lists, which differingFields relies on.
 * differencesText then pads the names to the longest one so that the two value columns line up.
 */
#include "tools/ro400ctl/config_fields.h"

#include <algorithm>
#include <array>

#include "params/signal_boxes.h"

namespace ro400::ctl {

namespace {

constexpr const char* kNotHeld = "-";

// The events of the matrix rows f1..f13, for the box names.
constexpr std::array<const char*, 13> kRowEvents{
    "operating-hours interval reached",
    "output voltage below power good",
    "output current above nominal",
    "internal hardware fault",
    "input voltage above umax",
    "input voltage below umin",
    "input frequency above 66 Hz",
    "input frequency below 44 Hz",
    "left-hand rotating field",
    "failure of one input phase",
    "failure of two or more input phases",
    "line monitor communication lost",
    "port active at 0 V (inverted)",
};

// A decimal text without leading zeros; texts that are not plain digits
// are shown as they stand, quoted.
std::string number(const std::string& text, const char* unit, bool emptyIsZero)
{
    if (text.empty())
        return emptyIsZero ? std::string("0") + unit : "(empty)";
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return "\"" + text + "\"";
    // Leading zeros are dropped and the unit appended: "0020" with " V" gives "20 V", and "000"
    // gives "0 V".
    const auto first = text.find_first_not_of('0');
    return (first == std::string::npos ? "0" : text.substr(first)) + unit;
}

// "20.4 V" from "20,4", "20.4", "20," or "20".
std::string pgoodValue(const std::string& text)
{
    auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    // Accepted are two digits, optionally a "," or "." and then optionally one more digit; "20,"
    // becomes "20.0 V", while "204" or "2.5" are shown quoted. The size test comes first, so the
    // lambda never indexes past the end.
    const bool form = (text.size() == 2 || text.size() == 3 || text.size() == 4) && digit(0)
                      && digit(1) && (text.size() < 3 || text[2] == ',' || text[2] == '.')
                      && (text.size() < 4 || digit(3));
    if (!form)
        return text.empty() ? "(empty)" : "\"" + text + "\"";
    return text.substr(0, 2) + "." + (text.size() == 4 ? text.substr(3, 1) : "0") + " V";
}

std::string fusValue(int index)
{
    switch (index) {
    case 0: return "constant current";
    case 1: return "fuse mode / hiccup";
    default: return "nothing selected";
    }
}

std::string setPointValue(int trackBar)
{
    // The track-bar value counts tenths of a volt: 245 gives "24" and "5", so "24.5 V".
    std::string text = std::to_string(trackBar / 10) + "." + std::to_string(trackBar % 10) + " V";
    return text;
}

}  // namespace

std::vector<Field> configFields(const ConfigView& view)
{
    const ConfigSnapshot& c = view.config;
    std::vector<Field> fields{
        {"line monitor", c.lineMonitorPresent ? "integrated" : "not integrated"},
        {"output", c.outputFixed ? "fixed" : "adjustable"},
        {"bst (operating-hours signal)", number(c.bst, " h", false)},
        {"pgood (power-good threshold)", pgoodValue(c.pgood)},
        {"fus (over-current behaviour)", fusValue(c.fusIndex)},
        // An empty switch-off time goes to the supply as 0.
        {"uab (over-current switch-off time)", number(c.uab, " s", true)},
        {"umin (lower input-voltage limit)",
         view.hasLimits ? number(c.umin, " V", false) : kNotHeld},
        {"umax (upper input-voltage limit)",
         view.hasLimits ? number(c.umax, " V", false) : kNotHeld},
        {"prog (programming allowed)", c.prog == Tick::Ticked ? "yes" : "no"},
        {"output voltage set point", view.hasSetPoint ? setPointValue(c.trackBar) : kNotHeld},
    };
    // kRowEvents is indexed with row - 1, so each box's row must lie from 1 to 13.
    for (int i = 0; i < kSignalBoxCount; ++i) {
        const SignalBox& box = kSignalBoxes[i];
        fields.push_back({std::string(box.name) + " (" + (box.port4 ? "Port4" : "Port1") + ": "
                              + kRowEvents[box.row - 1] + ")",
                          c.boxes[i] ? "ticked" : "not ticked"});
    }
    return fields;
}

std::vector<FieldDifference> differingFields(const ConfigView& left, const ConfigView& right)
{
    const std::vector<Field> a = configFields(left);
    const std::vector<Field> b = configFields(right);
    std::vector<FieldDifference> differences;
    // b is indexed with a's positions; both have the same length, ten fixed fields plus
    // kSignalBoxCount boxes.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].value != b[i].value)
            differences.push_back({a[i].name, a[i].value, b[i].value});
    return differences;
}

std::string differencesText(const std::vector<FieldDifference>& differences,
                            const std::string& leftName, const std::string& rightName)
{
    // With no differences width stays 0 and the text is the heading alone, "0 fields differ
    // (...)".
    std::size_t width = 0;
    for (const auto& d : differences)
        width = std::max(width, d.name.size());
    std::string text = std::to_string(differences.size())
                       + (differences.size() == 1 ? " field differs" : " fields differ") + " ("
                       + leftName + " | " + rightName + "):\n";
    for (const auto& d : differences)
        text += "  " + d.name + std::string(width - d.name.size() + 2, ' ') + d.left + " | "
                + d.right + "\n";
    return text;
}

}  // namespace ro400::ctl
