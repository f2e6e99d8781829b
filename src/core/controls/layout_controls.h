#pragma once
// What the windows' Designer files say of each control, as the build reads
// them (generate_control_table.cmake): the layout part of the control
// table. Plain data, UTF-8, no toolkit.

#include <span>
#include <string_view>

namespace ro400::controls {

// The program's three windows, by the names the program gives them.
enum class Window {
    lcd,        // the main window
    anleitung,  // the instructions window
    Info,       // the about window
};

// Left, top, width and height in pixels, inside the window's client area
// (a window's own place is on the screen).
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Place&) const = default;
};

struct LayoutControl {
    Window window;
    // The control's object name; a window stands in its own table under
    // the window's name, for its caption.
    std::string_view name;
    // The Designer class: QLineEdit, PortComboBox, QAction, ...
    std::string_view kind;
    Place place;
    bool placed;                  // menus and menu entries have no place of their own
    int tabPosition;              // place among the window's tab stops from 0; -1 none
    std::string_view designText;  // text or title as designed (German)
    std::string_view designHint;  // tool tip as designed (German)
};

// Every control of every window, window by window in the order of the
// Designer files.
std::span<const LayoutControl> layoutControls();

}  // namespace ro400::controls
