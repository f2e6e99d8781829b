#pragma once
// A configuration as a list of named fields with comparable values, and the
// fields in which two configurations differ. Values are normalised, so
// "20,4" and "20.4" or "0020" and "20" count as the same.

#include <string>
#include <vector>

#include "params/config_snapshot.h"

namespace ro400::ctl {

// A snapshot and which of its optional parts the source holds.
struct ConfigView {
    ConfigSnapshot config;
    bool hasLimits = false;    // umin and umax (supplies with line monitor)
    bool hasSetPoint = false;  // output-voltage set point (adjustable output)
};

struct Field {
    std::string name;
    std::string value;  // "-" when the source does not hold the field
};

// Line monitor, output variant, bst, pgood, fus, uab, umin, umax, prog, set
// point, then the 26 signal boxes in matrix order.
std::vector<Field> configFields(const ConfigView& view);

struct FieldDifference {
    std::string name;
    std::string left, right;
};

std::vector<FieldDifference> differingFields(const ConfigView& left, const ConfigView& right);

// One line per difference: "  name   left | right", under a heading that
// names both sides.
std::string differencesText(const std::vector<FieldDifference>& differences,
                            const std::string& leftName, const std::string& rightName);

}  // namespace ro400::ctl
