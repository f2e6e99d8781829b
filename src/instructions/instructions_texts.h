#pragma once
// The language-dependent texts that the instructions window's timer puts on
// the window: captions, notes, the over-current items, the resting text of
// the explanation area and the hints. Plain data, no toolkit.

#include <array>
#include <string_view>

#include "instructions/explanation_texts.h"

namespace ro400 {

struct TwoLanguageText {
    std::string_view control;  // control name; "anleitung" is the window itself
    std::string_view german;
    std::string_view english;

    std::string_view in(bool english_) const { return english_ ? english : german; }
};

// Captions of the copied panel, rewritten on every language take-over.
extern const std::array<TwoLanguageText, 27> kInstructionCaptions;

// Written after the over-current list is rebuilt: window caption, product
// note and the two notes that stay empty in English.
extern const std::array<TwoLanguageText, 4> kInstructionNotes;

// Hints (tool tips) of the six fields that have one.
extern const std::array<TwoLanguageText, 6> kInstructionHints;

// The two items of the over-current combo `fus_a`, in list order.
extern const std::array<TwoLanguageText, 2> kOvercurrentItems;

// What the explanation area shows when no explanation is shown.
Explanation restingText(bool english);

}  // namespace ro400
