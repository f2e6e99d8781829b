// The control table read from the windows' layouts: controls with their
// kind, place and tab stop, what a screen reader names them by, and that a
// name the layouts lack fails instead of making a control of its own.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "controls/control_table.h"
#include "model/controls.h"
#include "texts/explanation_texts.h"
#include "texts/instructions_texts.h"
#include "texts/language_texts.h"
#include "model/typing_limits.h"
#include "params/signal_boxes.h"
#include "tests/core/case_name.h"

using namespace ro400;
using controls::Place;
using controls::Window;

namespace {

// One case of the layout table: a window's control with its expected widget kind, place and tab
// position.
struct LaidOut {
    std::string name;  // case name
    Window window;
    const char* control;
    const char* kind;
    // The menu entry case expects an empty place.
    Place place;
    // The cases expect -1 for controls without a tab stop, such as the copies in anleitung and the
    // about window's button.
    int tabPosition;
};

class ControlLaidOut : public ::testing::TestWithParam<LaidOut> {};

// Looks each control up with controlOf, so a name the table lacks throws instead of quietly
// failing the checks below.
TEST_P(ControlLaidOut, AsItsWindowsLayoutHasIt)
{
    const LaidOut& expected = GetParam();
    const controls::Control& c = controls::controlOf(expected.window, expected.control);
    EXPECT_EQ(c.kind, expected.kind);
    EXPECT_EQ(c.place, expected.place);
    EXPECT_EQ(c.tabPosition, expected.tabPosition);
}

// CaseName turns each description into its test name, so "track bar last" runs as track_bar_last.
INSTANTIATE_TEST_SUITE_P(
    Controls, ControlLaidOut,
    ::testing::Values(
        LaidOut{"load button first in tab order",
                Window::lcd,
                "Button1",
                "QPushButton",
                {264, 198, 209, 33},
                0},
        LaidOut{"track bar last", Window::lcd, "TrackBar1", "TrackBar", {264, 614, 217, 30}, 39},
        LaidOut{"menu entry without place", Window::lcd, "oeffne_datei", "QAction", {}, -1},
        LaidOut{
            "below the client area", Window::lcd, "fehler4", "QLineEdit", {664, 774, 97, 22}, -1},
        LaidOut{"copy without tab stops",
                Window::anleitung,
                "fus_a",
                "QComboBox",
                {24, 336, 201, 25},
                -1},
        LaidOut{
            "about window's OK", Window::Info, "Button1", "QPushButton", {640, 184, 75, 25}, -1}),
    ro400::testing::CaseName{});

TEST(ControlTable, TabOrderFollowsTheLayoutsTabStops)
{
    // Only controls with a tab stop are listed, ordered by tab position. The lcd window has 40, so
    // Button1 (tab 0 above) comes first and TrackBar1 (tab 39) last.
    const auto stops = controls::inTabOrder(Window::lcd);
    ASSERT_EQ(stops.size(), 40u);
    EXPECT_EQ(stops[0]->name, "Button1");
    EXPECT_EQ(stops[4]->name, "portx_01");
    EXPECT_EQ(stops[30]->name, "comport");
    EXPECT_EQ(stops[39]->name, "TrackBar1");
    // The copies in the other windows keep the order their layouts create them in.
    EXPECT_TRUE(controls::inTabOrder(Window::anleitung).empty());
}

// One case of what a screen reader hears: the German and English text of a control's accessible
// name, or of its accessible description when description is set.
struct Announced {
    std::string name;  // case name
    Window window;
    const char* control;
    const char* german;
    const char* english;
    // Defaults to false, so the name is checked unless a case says otherwise.
    bool description = false;  // the description, not the name
};

class ControlAnnounced : public ::testing::TestWithParam<Announced> {};

TEST_P(ControlAnnounced, ByTheTextsOfEachLanguage)
{
    const Announced& expected = GetParam();
    const controls::Control& c = controls::controlOf(expected.window, expected.control);
    // One case checks one of the two texts only; the other is not looked at.
    if (expected.description) {
        EXPECT_EQ(c.accessibleDescription.german, expected.german);
        EXPECT_EQ(c.accessibleDescription.english, expected.english);
    } else {
        EXPECT_EQ(c.accessibleName.german, expected.german);
        EXPECT_EQ(c.accessibleName.english, expected.english);
    }
}

// The cases cover where the texts come from: a port's row, a design heading, the window's own
// caption, a flag in its own language, and a hint. The main field's hint is expected in German for
// both languages. A button expects empty names, leaving its caption to speak for it.
INSTANTIATE_TEST_SUITE_P(
    Controls, ControlAnnounced,
    ::testing::Values(
        Announced{"box by port and row", Window::lcd, "port2_byte2_80", "Port4: Netzausfall",
                  "Port4: Power failure"},
        Announced{"fixed box by its design heading", Window::lcd, "CheckBox19",
                  "Port3: Netzausfall", "Port3: Power failure"},
        Announced{"field by its own window's caption", Window::anleitung, "umin",
                  "minimale Eingangsspannung [V]", "Min. input voltage threshold [V]"},
        Announced{"flag in its own language", Window::lcd, "englisch", "English", "English"},
        Announced{"flag's description", Window::lcd, "deutsch", "Oberfläche auf Deutsch umschalten",
                  "Switch the interface to German", true},
        Announced{"main field by its German hint", Window::lcd, "uab",
                  "nach wievielen Sekunden schaltet der RO400 vom Konstantstrom Modus in den "
                  "Hickup Modus",
                  "nach wievielen Sekunden schaltet der RO400 vom Konstantstrom Modus in den "
                  "Hickup Modus",
                  true},
        Announced{"copy by its hint", Window::anleitung, "TrackBar1",
                  "veränderbare Ausgangsspannung", "Adjustable output voltage", true},
        Announced{"button by its caption alone", Window::lcd, "Button1", "", ""}),
    ro400::testing::CaseName{});

TEST(ControlTable, NameTheLayoutsLackIsRefused)
{
    // find answers nullptr for a name the layout lacks, while controlOf throws.
    EXPECT_EQ(controls::find(Window::lcd, "Button7"), nullptr);
    try {
        controls::controlOf(Window::lcd, "Button7");
        // Reached only if controlOf returns instead of throwing.
        ADD_FAILURE() << "no refusal";
    } catch (const std::logic_error& e) {
        // The message must name both the control and the window it was looked for in.
        EXPECT_NE(std::string(e.what()).find("Button7"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("lcd"), std::string::npos) << e.what();
    }
}

// A misspelt name, or one of another window, in the model's code fails the
// test that runs it instead of drawing nothing.
TEST(ModelControls, RefuseNamesTheirWindowLacks)
{
    // Besides the lcd layout's names, this view accepts only the names it is given: Timer2 passes,
    // Timer1 is refused.
    Controls window(Window::lcd, {"Timer2"});
    // fus_a is an anleitung control (see the cases above), so the lcd view refuses it.
    for (const char* name : {"bts", "fus_a", "Timer1"}) {
        EXPECT_THROW(window.edit(name), std::logic_error) << name;
        EXPECT_THROW(window[name], std::logic_error) << name;
    }
    // Each edit records the control's name in call order, even when its text is left alone.
    window.edit("Timer2");
    window.edit("bst").text = "12";
    EXPECT_EQ(window["bst"].text, "12");
    // takeChanges gives back the edited names in the order they were first edited.
    EXPECT_EQ(window.takeChanges(), (std::vector<std::string>{"Timer2", "bst"}));
}

// Every name the core's text tables give a text to is a control of that
// window's layout.
TEST(ControlTable, HoldsEveryNameTheTextTablesUse)
{
    // Gathers every (window, name) pair that the caption tables, typing limits, signal boxes,
    // instruction tables and explained controls refer to.
    std::vector<std::pair<Window, std::string_view>> used;
    for (const auto& table :
         {std::span<const ControlText>(kMainCaptions), std::span<const ControlText>(kPortCaptions)})
        for (const ControlText& t : table)
            used.emplace_back(Window::lcd, t.control);
    for (const TypingLimit& limit : kTypingLimits)
        used.emplace_back(Window::lcd, limit.field);
    for (const SignalBox& box : kSignalBoxes)
        used.emplace_back(Window::lcd, box.name);
    for (const auto& table : {std::span<const ControlText>(kInstructionCaptions),
                              std::span<const ControlText>(kInstructionNotes),
                              std::span<const ControlText>(kInstructionHints),
                              std::span<const ControlText>(kOvercurrentItems)})
        for (const ControlText& t : table)
            used.emplace_back(Window::anleitung, t.control);
    for (std::string_view explained : explainedControls())
        used.emplace_back(Window::anleitung, explained);

    // Each name must be found in its own window, and a failure names both the control and the
    // window.
    for (const auto& [window, name] : used)
        EXPECT_NE(controls::find(window, name), nullptr)
            << name << " is no control of " << controls::windowName(window);
    // The screen-reader texts are joined when the table is built, which
    // refuses a name the window lacks.
    for (Window window : controls::kWindows)
        EXPECT_NO_THROW(controls::controlsOf(window)) << controls::windowName(window);
}

}  // namespace
