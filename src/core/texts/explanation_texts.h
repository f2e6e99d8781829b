#pragma once
// What the instructions window shows when one of its copied elements is
// clicked: a heading and eight lines, in German or English. Plain data, no
// toolkit.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/bilingual_text.h"

namespace ro400 {

// An explanation as written in the tables: a heading and eight lines.
struct ExplanationText {
    std::string_view heading;
    std::array<std::string_view, 8> lines;
};
using BilingualExplanation = Bilingual<ExplanationText>;

struct Explanation {
    std::string heading;               // goes into `ueberschrift`
    std::array<std::string, 8> lines;  // `z1`..`z8`; an empty line clears it
};

// The explanation of the element with this control name (`bst`, `fus_a`,
// `Port4_a`, `port2_byte1_40`, ...), or nothing for an element that explains
// nothing. A click on `comport` itself uses comportClickExplanation instead.
std::optional<Explanation> explanationFor(std::string_view control, bool english);

// A mouse click on `comport`: the same texts as its other events, but the
// German lines break one word later.
Explanation comportClickExplanation(bool english);

Explanation toExplanation(const ExplanationText& text);

// The elements the explanation table has rows of, so tests can hold them
// against the window's controls.
std::vector<std::string_view> explainedControls();

}  // namespace ro400
