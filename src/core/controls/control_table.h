#pragma once
// The control table: every control of the three windows as their Designer
// files lay it out, with the captions it shows and what a screen reader
// names and describes it by, in both languages. The model, the desktop
// windows and the page take control names, tab order and accessible texts
// from here, so a name the windows lack is found by the tests, not by a
// user. Plain C++, no toolkit.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls/layout_controls.h"
#include "texts/bilingual_text.h"

namespace ro400::controls {

inline constexpr std::array<Window, 3> kWindows{Window::lcd, Window::anleitung, Window::Info};

struct Control {
    Window window;
    std::string_view name;  // object name; a window's own name stands for the window
    std::string_view kind;  // the Designer class
    Place place;
    bool placed = false;   // menus and menu entries have no place of their own
    int tabPosition = -1;  // place among the window's tab stops from 0; -1 none
    std::string_view designText;
    // What the control shows as its caption in each language: the text the
    // language switch writes, else its design text; empty for controls
    // without a caption (fields, lists, pictures).
    BilingualText caption;
    BilingualText hint;
    // Empty: the control's own caption names it (buttons, labels) or it
    // has no name.
    Bilingual<std::string> accessibleName;
    BilingualText accessibleDescription;
};

std::string_view windowName(Window window);

// The window's controls in the order of its Designer file.
std::span<const Control> controlsOf(Window window);
// The named control, or nothing when the window has none of that name.
const Control* find(Window window, std::string_view name);
// The named control; a name the window lacks is a slip in the program's
// code and throws std::logic_error naming the name and the window.
const Control& controlOf(Window window, std::string_view name);
// The window's tab stops in their order, as its Designer file sets them.
std::vector<const Control*> inTabOrder(Window window);

}  // namespace ro400::controls
