#pragma once
// The main window's handlers by their design names, once for every front
// end: the control and event that run each, and whether it uses the line
// (a front end that opens its ports ahead of a try, the page, asks for the
// port first). The front-end loop runs them by name or by their control.

#include <span>
#include <string_view>

namespace ro400 {
class MainModel;
}

namespace ro400::frontend {

enum class Event {
    Create,  // the window is created
    Click,   // a button, a flag picture
    Tick,    // a timer
    Change,  // a field's text, a list's choice, the track bar
};

struct Handler {
    std::string_view name;     // "laden"
    std::string_view control;  // "Button1"; the window's own name for FormCreate
    Event event;
    bool usesLine;
    // The model's handler; none for the menu's commands that a front end
    // carries out itself (its file dialogs, its other windows, its end).
    void (MainModel::*run)();
};

// Every handler of the main window.
std::span<const Handler> mainWindowHandlers();
// The handler of this name, or of this control's click or tick; none when
// the window has no such.
const Handler* handlerNamed(std::string_view name);
const Handler* handlerOfControl(std::string_view control);

}  // namespace ro400::frontend
