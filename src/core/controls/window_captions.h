#pragma once
// The captions and hints a window's language switch writes, gathered from
// the core's language tables by window, so the control table can give each
// control the texts it shows in either language.

#include <optional>
#include <string_view>

#include "controls/layout_controls.h"
#include "texts/bilingual_text.h"

namespace ro400::controls {

// The caption the window writes into the control for each language, or
// nothing when no switch writes it (it keeps its design text).
std::optional<BilingualText> switchedCaption(Window window, std::string_view control);

// The same for hints (tool tips).
std::optional<BilingualText> switchedHint(Window window, std::string_view control);

}  // namespace ro400::controls
