#pragma once
// The language-dependent texts that the instructions window's timer puts on
// the window: captions, notes, the over-current items, the resting text of
// the explanation area and the hints. Plain data, no toolkit.

#include <array>
#include <string_view>

#include "texts/explanation_texts.h"
#include "texts/bilingual_text.h"

namespace ro400 {

// Control names are those of the instructions window; "anleitung" is the
// window itself.

// Captions of the copied panel, rewritten on every language take-over.
extern const std::array<ControlText, 27> kInstructionCaptions;

// Written after the over-current list is rebuilt: window caption, product
// note and the two notes that stay empty in English.
extern const std::array<ControlText, 4> kInstructionNotes;

// Hints (tool tips) of the six fields that have one.
extern const std::array<ControlText, 6> kInstructionHints;

// The two items of the over-current combo `fus_a`, in list order.
extern const std::array<ControlText, 2> kOvercurrentItems;

// What the explanation area shows when no explanation is shown.
Explanation restingText(bool english);

}  // namespace ro400
