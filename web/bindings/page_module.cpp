// What the page's JavaScript reaches of the C++ core: the main window's and
// the instructions window's models, the control table, the text tables the
// instructions window and the ports bar are written from, the about
// window's identity and version line, the fields' typing limits and the
// simulator's choices.
// The page shows these; it holds no text or rule of its own.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "controls/control_table.h"
#include "exchange/web_serial_opening.h"
#include "texts/maker_identity.h"
#include "texts/explanation_texts.h"
#include "texts/instructions_texts.h"
#include "texts/language_texts.h"
#include "model/track_bar_range.h"
#include "model/typing_limits.h"
#include "page_instructions.h"
#include "page_main_window.h"
#include "page_texts.h"
#include "simulator_choices.h"

using emscripten::val;

namespace ro400::page {

val explanationObject(const Explanation& e)
{
    val lines = val::array();
    for (const std::string& line : e.lines)
        lines.call<void>("push", line);
    val o = val::object();
    o.set("heading", e.heading);
    o.set("lines", lines);
    return o;
}

namespace {

val str(std::string_view text) { return val(std::string(text)); }

// {control: text, ...} in table order.
template <typename Table> void putTexts(val& into, const Table& table, bool english)
{
    for (const ControlText& entry : table)
        into.set(std::string(entry.control), str(entry.in(english)));
}

// The instructions window's captions, notes and over-current items, and its
// resting text; hints separately.
val instructionTexts(bool english)
{
    val t = val::object();
    putTexts(t, kInstructionCaptions, english);
    putTexts(t, kInstructionNotes, english);
    val items = val::array();
    for (const ControlText& item : kOvercurrentItems)
        items.call<void>("push", str(item.in(english)));
    t.set("fus_a", items);
    t.set("resting", explanationObject(restingText(english)));
    return t;
}

val instructionHints(bool english)
{
    val t = val::object();
    putTexts(t, kInstructionHints, english);
    return t;
}

// The explanation an element of the instructions window shows, or null.
val explanation(const std::string& control, bool english)
{
    if (control == "comport-click")
        return explanationObject(comportClickExplanation(english));
    const auto e = explanationFor(control, english);
    return e ? explanationObject(*e) : val::null();
}

template <typename Text> val bilingual(const Bilingual<Text>& text)
{
    val o = val::object();
    o.set("german", str(text.german));
    o.set("english", str(text.english));
    return o;
}

// {window: [{name, kind, tab, accessibleName, accessibleDescription}]} for
// the three windows; tab is the place among the tab stops, -1 none, and the
// texts are {german, english}.
val controlTable()
{
    val windows = val::object();
    for (controls::Window window : controls::kWindows) {
        val list = val::array();
        for (const controls::Control& c : controls::controlsOf(window)) {
            val o = val::object();
            o.set("name", str(c.name));
            o.set("kind", str(c.kind));
            o.set("tab", c.tabPosition);
            o.set("accessibleName", bilingual(c.accessibleName));
            o.set("accessibleDescription", bilingual(c.accessibleDescription));
            list.call<void>("push", o);
        }
        windows.set(std::string(controls::windowName(window)), list);
    }
    return windows;
}

val aboutTexts()
{
    val t = val::object();
    t.set("StaticText2", str(maker::kCompany));
    t.set("StaticText3", str(maker::kStreet));
    t.set("StaticText4", str(maker::kTown));
    t.set("StaticText5", str(maker::kPhone));
    t.set("StaticText6", str(maker::kFax));
    t.set("StaticText7", str(maker::kMail));
    t.set("StaticText8", str(maker::kWeb));
    t.set("StaticText1", MainModel::versionLine());
    t.set("title", str(kApplicationTitle));
    return t;
}

// {field: characters the user may type}
val typingLimits()
{
    val t = val::object();
    for (const TypingLimit& limit : kTypingLimits)
        t.set(std::string(limit.field), limit.length);
    return t;
}

// {minimum, maximum, singleStep, pageStep} of the set-point track bar
val trackBarRange()
{
    val r = val::object();
    r.set("minimum", kTrackBarRange.minimum);
    r.set("maximum", kTrackBarRange.maximum);
    r.set("singleStep", kTrackBarRange.singleStep);
    r.set("pageStep", kTrackBarRange.pageStep);
    return r;
}

int trackBarPageToward(int position, int clicked) { return pageToward(position, clicked); }

val portsBarTexts(bool english)
{
    val t = val::object();
    putTexts(t, kPortsBarTexts, english);
    t.set("adapter_hint", str(kAdapterHint.in(english)));
    t.set("simulated_hint", str(kSimulatedHint.in(english)));
    return t;
}

// What screen readers name the secondary windows' close boxes by.
std::string closeBoxName(bool english) { return std::string(kCloseBoxName.in(english)); }

// {fault name: what the ports bar lists it as}
val lineFaultTexts(bool english)
{
    val t = val::object();
    putTexts(t, kLineFaultTexts, english);
    return t;
}

val simulatorChoices()
{
    val models = val::array();
    for (const SupplyChoice& c : supplyChoices()) {
        val m = val::object();
        m.set("flags", c.flags);
        m.set("designation", c.designation);
        models.call<void>("push", m);
    }
    val faults = val::array();
    for (const std::string& f : faultChoices())
        faults.call<void>("push", f);
    val o = val::object();
    o.set("models", models);
    o.set("faults", faults);
    return o;
}

}  // namespace
}  // namespace ro400::page

EMSCRIPTEN_BINDINGS(ro400_page)
{
    using namespace ro400::page;
    emscripten::function("instructionTexts", &instructionTexts);
    emscripten::function("instructionHints", &instructionHints);
    emscripten::function("explanation", &explanation);
    emscripten::function("aboutTexts", &aboutTexts);
    emscripten::function("controlTable", &controlTable);
    emscripten::function("portsBarTexts", &portsBarTexts);
    emscripten::function("simulatorChoices", &simulatorChoices);
    emscripten::function("lineFaultTexts", &lineFaultTexts);
    emscripten::function("closeBoxName", &closeBoxName);
    // What the page's line answers for a COM number without an adapter.
    emscripten::constant("noPortGranted", std::string(ro400::exchange::kNoPortGranted));
    emscripten::function("typingLimits", &typingLimits);
    emscripten::function("trackBarRange", &trackBarRange);
    emscripten::function("trackBarPageToward", &trackBarPageToward);
    emscripten::class_<PageMainWindow>("MainWindow")
        .constructor<val, std::string>()
        .class_function("clickControls", &PageMainWindow::clickControls)
        .class_function("comNames", &PageMainWindow::comNames)
        .function("create", &PageMainWindow::create)
        .function("event", &PageMainWindow::event)
        .function("setText", &PageMainWindow::setText)
        .function("setTick", &PageMainWindow::setTick)
        .function("selectFus", &PageMainWindow::selectFus)
        .function("setTrackBar", &PageMainWindow::setTrackBar)
        .function("selectPort", &PageMainWindow::selectPort)
        .function("save", &PageMainWindow::save)
        .function("saveBytes", &PageMainWindow::saveBytes)
        .function("openFile", &PageMainWindow::openFile)
        .function("takeChanges", &PageMainWindow::takeChanges)
        .function("timerOrders", &PageMainWindow::timerOrders)
        .function("allControls", &PageMainWindow::allControls)
        .function("busy", &PageMainWindow::busy)
        .function("idle", &PageMainWindow::idle)
        .function("english", &PageMainWindow::english)
        .function("retryCycleActive", &PageMainWindow::retryCycleActive)
        .function("retryCount", &PageMainWindow::retryCount)
        .function("received", &PageMainWindow::received)
        .function("wakeIn", &PageMainWindow::wakeIn)
        .function("wake", &PageMainWindow::wake)
        .function("portWanted", &PageMainWindow::portWanted)
        .function("portReady", &PageMainWindow::portReady)
        .function("placeSimulatedSupply", &PageMainWindow::placeSimulatedSupply)
        .function("addAdapter", &PageMainWindow::addAdapter)
        .function("grantAdapter", &PageMainWindow::grantAdapter)
        .function("offersAdapterChoice", &PageMainWindow::offersAdapterChoice)
        .function("removeAdapter", &PageMainWindow::removeAdapter)
        .function("portOn", &PageMainWindow::portOn)
        .function("supplyRequests", &PageMainWindow::supplyRequests);
    emscripten::class_<PageInstructions>("Instructions")
        .constructor<PageMainWindow&>()
        .class_function("tickMs", &PageInstructions::tickMs)
        .function("tick", &PageInstructions::Timer1Timer)
        .function("english", &PageInstructions::english)
        .function("explain", &PageInstructions::explain)
        .function("explainPortClick", &PageInstructions::explainPortClick)
        .function("focusArrived", &PageInstructions::focusArrived)
        .function("explanation", &PageInstructions::explanation);
}
