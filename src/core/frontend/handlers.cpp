/*
 * Holds the main window's handler table as a constant array and finds entries by linear search,
 * either by handler name or by the control whose click or tick runs it.
 */
#include "frontend/handlers.h"

#include <array>

#include "model/main_model.h"

namespace ro400::frontend {

namespace {

// Names for the usesLine column: Timer1Timer, laden, senden, sendefehler and sendestring use the
// line, so a front end that opens ports ahead asks for the port before each of them.
constexpr bool kUsesLine = true;
constexpr bool kOffLine = false;

// Lookup goes in this order, so a repeated name or control would be answered by its first entry.
// The menu entries carry no run pointer, so FrontEndLoop::handle reports false for them.
const std::array kHandlers{
    Handler{"FormCreate", "lcd", Event::Create, kOffLine, &MainModel::FormCreate},
    Handler{"Timer1Timer", "Timer1", Event::Tick, kUsesLine, &MainModel::Timer1Timer},
    Handler{"Timer2Timer", "Timer2", Event::Tick, kOffLine, &MainModel::Timer2Timer},
    Handler{"Timer3Timer", "Timer3", Event::Tick, kOffLine, &MainModel::Timer3Timer},
    Handler{"deutschClick", "deutsch", Event::Click, kOffLine, &MainModel::deutschClick},
    Handler{"englischClick", "englisch", Event::Click, kOffLine, &MainModel::englischClick},
    Handler{"laden", "Button1", Event::Click, kUsesLine, &MainModel::laden},
    Handler{"senden", "BTNexit", Event::Click, kUsesLine, &MainModel::senden},
    Handler{"ladezelko", "ZELKO", Event::Click, kOffLine, &MainModel::ladezelko},
    Handler{"sendefehler", "Button2", Event::Click, kUsesLine, &MainModel::sendefehler},
    Handler{"sendestring", "Button3", Event::Click, kUsesLine, &MainModel::sendestring},
    Handler{"check_bst", "bst", Event::Change, kOffLine, &MainModel::check_bst},
    Handler{"check_pgood", "pgood", Event::Change, kOffLine, &MainModel::check_pgood},
    Handler{"check_fus", "uab", Event::Change, kOffLine, &MainModel::check_fus},
    Handler{"check_umin", "umin", Event::Change, kOffLine, &MainModel::check_umin},
    Handler{"check_umax", "umax", Event::Change, kOffLine, &MainModel::check_umax},
    Handler{"fusChange", "fus", Event::Change, kOffLine, &MainModel::fusChange},
    Handler{"TrackBar1Change", "TrackBar1", Event::Change, kOffLine, &MainModel::TrackBar1Change},
    // The menu's commands: the front end's dialogs and windows.
    Handler{"open", "oeffne_datei", Event::Click, kOffLine, nullptr},
    Handler{"save", "speicher_datei", Event::Click, kOffLine, nullptr},
    Handler{"Beenden1Click", "Beenden1", Event::Click, kOffLine, nullptr},
    Handler{"Bedienung1Click", "Bedienung1", Event::Click, kOffLine, nullptr},
    Handler{"Info1Click", "Info1", Event::Click, kOffLine, nullptr},
};

}  // namespace

// The span views the static array, so it stays valid for the program's whole run.
std::span<const Handler> mainWindowHandlers() { return kHandlers; }

const Handler* handlerNamed(std::string_view name)
{
    for (const Handler& h : kHandlers)
        if (h.name == name)
            return &h;
    return nullptr;
}

const Handler* handlerOfControl(std::string_view control)
{
    // Change and Create entries are skipped: "fus" or "lcd" yields none, while "Timer1" yields
    // Timer1Timer.
    for (const Handler& h : kHandlers)
        if (h.control == control && (h.event == Event::Click || h.event == Event::Tick))
            return &h;
    return nullptr;
}

}  // namespace ro400::frontend
