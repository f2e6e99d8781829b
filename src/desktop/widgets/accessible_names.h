#pragma once
// What screen readers announce for a window's controls, in the selected
// language. Fields and signal boxes are named after the captions the user
// sees beside them, read when the names are applied, so the names follow
// every caption the language switch writes; the few controls without a
// caption (flags, warning marks, pictures) take their texts from a table.

#include <array>
#include <span>
#include <string_view>

#include "texts/bilingual_text.h"

class QWidget;

namespace ro400 {

// A field named by the caption above it.
struct CaptionedControl {
    std::string_view control;
    std::string_view caption;  // object name of the label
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
    std::span<const ControlText> names;  // texts for screen readers, both languages
    std::span<const ControlText> descriptions;
    std::span<const ControlText> warningMarks;
};

// Sets the accessible names and descriptions of the window's controls.
void applyAccessibleTexts(QWidget* window, const AccessibleTexts& texts, bool english);

}  // namespace ro400
