/*
 * Finds the caption or hint a window's language switch writes for a named control. It searches
 * that window's language tables in a fixed order and returns the first match. The main window
 * searches its captions, then its port captions, then its extra window texts. The instructions
 * window searches its captions, then its notes. The about window gets nothing.
 */
#include "controls/window_captions.h"

#include <span>

#include "texts/instructions_texts.h"
#include "texts/language_texts.h"

namespace ro400::controls {

namespace {

// The main window's switch writes its window caption, product note and
// Label1 outside the caption table.
constexpr ControlText kMainWindowTexts[] = {
    {"lcd", kWindowCaption},
    {"hinweis", kProductNote},
    {"Label1", {"", ""}},
};

// A linear scan in which the first matching entry wins, so a duplicate later in a table is never
// returned.
std::optional<BilingualText> find(std::span<const ControlText> table, std::string_view control)
{
    for (const ControlText& entry : table) {
        if (entry.control == control)
            return entry.text;
    }
    return std::nullopt;
}

}  // namespace

std::optional<BilingualText> switchedCaption(Window window, std::string_view control)
{
    switch (window) {
    case Window::lcd:
        if (auto found = find(kMainCaptions, control))
            return found;
        if (auto found = find(kPortCaptions, control))
            return found;
        return find(kMainWindowTexts, control);
    case Window::anleitung:
        if (auto found = find(kInstructionCaptions, control))
            return found;
        return find(kInstructionNotes, control);
    case Window::Info: break;
    }
    return std::nullopt;
}

std::optional<BilingualText> switchedHint(Window window, std::string_view control)
{
    // Only the instructions window has switched hints.
    if (window == Window::anleitung)
        return find(kInstructionHints, control);
    return std::nullopt;
}

}  // namespace ro400::controls
