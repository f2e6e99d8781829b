#pragma once
// What screen readers name and describe the windows' controls by, in both
// languages. Fields are named after the caption beside them and signal
// boxes after their port column and matrix row, so the names follow every
// caption a language switch writes; the controls without a caption (flags,
// pictures, warning marks) have texts of their own here. Plain data, UTF-8.

#include <array>
#include <span>
#include <string_view>

#include "controls/layout_controls.h"
#include "texts/bilingual_text.h"

namespace ro400::controls {

// A field named by the caption above or beside it.
struct CaptionedControl {
    std::string_view control;
    std::string_view caption;  // the label's control name
};

// One row of a signal-port matrix: the row caption and its four boxes, by
// port column. A box is named "<column heading>: <row caption>".
struct MatrixRow {
    std::string_view caption;
    std::array<std::string_view, 4> boxes;
};

struct AccessibleTexts {
    std::span<const CaptionedControl> fields;
    std::array<std::string_view, 4> portHeadings;  // labels heading the matrix columns
    std::span<const MatrixRow> matrix;
    std::span<const ControlText> names;
    // Controls with a hint and no description here are described by their
    // hint, as screen readers read it when no description is set.
    std::span<const ControlText> descriptions;
    std::span<const ControlText> warningMarks;
};

const AccessibleTexts& accessibleTexts(Window window);

}  // namespace ro400::controls
