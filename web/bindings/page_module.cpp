// What the page's JavaScript reaches of the C++ core: the text tables of the
// three windows and of the ports bar, the about window's identity, the
// simulator's choices and the engine's identification road on a page line.
// The page shows these; it holds no text or rule of its own.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "about/maker_identity.h"
#include "identify_session.h"
#include "instructions/explanation_texts.h"
#include "instructions/instructions_texts.h"
#include "main/language_texts.h"
#include "page_texts.h"
#include "simulator_choices.h"
#include "version/program_version.h"

using emscripten::val;

namespace ro400::page {
namespace {

val str(std::string_view text) { return val(std::string(text)); }

// {control: text, ...} in table order.
template <typename Table> void putTexts(val& into, const Table& table, bool english)
{
    for (const ControlText& entry : table)
        into.set(std::string(entry.control), str(entry.in(english)));
}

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

// The main window's captions as both flags write them, with the window
// caption under "lcd", the product note under "hinweis" (its CR as the line
// break it is) and the two over-current items for the given output kind.
val mainTexts(bool english, bool outputFixed)
{
    val t = val::object();
    putTexts(t, kMainCaptions, english);
    putTexts(t, kPortCaptions, english);
    t.set("lcd", str(kWindowCaption.in(english)));
    t.set("Label1", std::string());
    t.set("hinweis", str(kProductNote.in(english)));
    val items = val::array();
    items.call<void>("push", str(kFusItems.constantCurrent.in(english)));
    items.call<void>("push",
                     str((outputFixed ? kFusItems.hiccup : kFusItems.fuseMode).in(english)));
    t.set("fus", items);
    return t;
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
    t.set("StaticText1", "Version " + std::string(kProgramVersion));
    t.set("title", str(kApplicationTitle));
    return t;
}

val portsBarTexts(bool english)
{
    val t = val::object();
    putTexts(t, kPortsBarTexts, english);
    t.set("adapter_hint", str(kAdapterHint.in(english)));
    t.set("simulated_hint", str(kSimulatedHint.in(english)));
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
    emscripten::function("mainTexts", &mainTexts);
    emscripten::function("instructionTexts", &instructionTexts);
    emscripten::function("instructionHints", &instructionHints);
    emscripten::function("explanation", &explanation);
    emscripten::function("aboutTexts", &aboutTexts);
    emscripten::function("portsBarTexts", &portsBarTexts);
    emscripten::function("simulatorChoices", &simulatorChoices);
    emscripten::class_<IdentifySession>("IdentifySession")
        .constructor<val, std::string>()
        .function("start", &IdentifySession::start)
        .function("tick", &IdentifySession::tick)
        .function("received", &IdentifySession::received)
        .function("deadlinePassed", &IdentifySession::deadlinePassed)
        .function("deadlineIn", &IdentifySession::deadlineIn)
        .function("nextTickIn", &IdentifySession::nextTickIn)
        .function("busy", &IdentifySession::busy)
        .function("retryCycleActive", &IdentifySession::retryCycleActive)
        .function("retryCount", &IdentifySession::retryCount)
        .function("outcome", &IdentifySession::outcome)
        .function("designation", &IdentifySession::designation)
        .function("tries", &IdentifySession::tries);
}
