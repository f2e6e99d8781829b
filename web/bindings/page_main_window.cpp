/*
 * Exposes the main window's front-end loop to the page: the page feeds it control events, typed
 * text, file bytes and serial bytes, then collects changed control states and timer orders as
 * plain JavaScript objects. A numbering ties COM numbers to granted USB adapters and to the
 * simulated supply, which is placed on the loop's line. wake and wakeIn let the page call pump at
 * the loop's next due time.
 */
#include "page_main_window.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "frontend/handlers.h"
#include "sim/faults.h"
#include "sim/in_process_transport.h"
#include "sim/simulated_supply.h"

using emscripten::val;

namespace ro400::page {

namespace {

// The simulated supply's name in the numbering; the page names its
// adapters otherwise.
const std::string kSimulated = "simulated";

// The strings match those setTick parses back; Unticked falls out of the switch to the final
// return.
const char* tickName(Tick tick)
{
    switch (tick) {
    case Tick::Ticked: return "ticked";
    case Tick::Grey: return "grey";
    case Tick::Unticked: break;
    }
    return "unticked";
}

const char* colourName(TextColour colour)
{
    switch (colour) {
    case TextColour::Red: return "red";
    case TextColour::Black: return "black";
    case TextColour::Grey: return "grey";
    case TextColour::WindowText: break;
    }
    return "windowText";
}

// A plain JavaScript array with one number per byte, built by pushing each in turn.
val bytesArray(const Bytes& bytes)
{
    val array = val::array();
    for (std::uint8_t b : bytes)
        array.call<void>("push", b);
    return array;
}

}  // namespace

// Only a one-character separator is taken; an empty or longer string falls back to ','.
PageMainWindow::PageMainWindow(val jsLine, std::string decimalSeparator)
    : jsLine_(std::move(jsLine)),
      // The page's line opens a COM number by its name; a browser opens a
      // port only asynchronously, so the page opens it ahead of each try.
      loop_(clock_,
            {&jsLine_, nullptr, decimalSeparator.size() == 1 ? decimalSeparator[0] : ',', true})
{
}

bool PageMainWindow::event(const std::string& control) { return loop_.event(control); }

void PageMainWindow::setText(const std::string& name, const std::string& text)
{
    loop_.setText(name, text);
}

// Any string other than "ticked" or "grey" counts as unticked.
void PageMainWindow::setTick(const std::string& name, const std::string& tick)
{
    loop_.setTick(name, tick == "ticked" ? Tick::Ticked
                        : tick == "grey" ? Tick::Grey
                                         : Tick::Unticked);
}

void PageMainWindow::save(val write)
{
    loop_.save([write = std::move(write)] { write(); });
}

// Uint8Array.set copies the bytes out of the module's memory view, so the returned array no longer
// depends on the module's memory.
val PageMainWindow::saveBytes() const
{
    const std::string bytes = loop_.model().configFileBytes();
    val array = val::global("Uint8Array").new_(bytes.size());
    array.call<void>("set",
                     val(emscripten::typed_memory_view(
                         bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()))));
    return array;
}

void PageMainWindow::openFile(const val& bytes)
{
    const std::vector<std::uint8_t> data =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    loop_.openFile(std::string(reinterpret_cast<const char*>(data.data()), data.size()));
}

val PageMainWindow::stateOf(const std::string& name) const
{
    val o = val::object();
    o.set("name", name);
    const ControlState& s = loop_.model().control(name);
    o.set("text", s.text);
    o.set("shown", s.shown);
    o.set("enabled", s.enabled);
    o.set("tick", std::string(tickName(s.tick)));
    o.set("colour", std::string(colourName(s.colour)));
    val items = val::array();
    for (const std::string& item : s.items)
        items.call<void>("push", item);
    o.set("items", items);
    o.set("selected", s.selected);
    o.set("position", s.position);
    o.set("sliderShown", s.sliderShown);
    return o;
}

// Each name the loop reports as changed since the last take becomes its full state object, so the
// page receives only those controls.
val PageMainWindow::takeChanges()
{
    val changes = val::array();
    for (const std::string& name : loop_.takeChanges())
        changes.call<void>("push", stateOf(name));
    return changes;
}

val PageMainWindow::timerOrders()
{
    val orders = val::array();
    for (const frontend::TimerOrder& t : loop_.takeTimerOrders()) {
        val o = val::object();
        o.set("name", t.name);
        o.set("active", t.active);
        o.set("intervalMs", t.intervalMs);
        o.set("repeating", t.repeating);
        orders.call<void>("push", o);
    }
    return orders;
}

// Lists only the controls that have a click handler with something to run.
val PageMainWindow::clickControls()
{
    val names = val::array();
    for (const frontend::Handler& h : frontend::mainWindowHandlers())
        if (h.event == frontend::Event::Click && h.run)
            names.call<void>("push", std::string(h.control));
    return names;
}

val PageMainWindow::allControls() const
{
    val all = val::array();
    for (const std::string& name : loop_.model().controlNames()) {
        // The timers are the loop's to order, not controls to draw.
        if (name != "Timer2" && name != "Timer3")
            all.call<void>("push", stateOf(name));
    }
    return all;
}

// Pumping right after storing the bytes lets the engine act on them at once instead of waiting for
// the next wake.
void PageMainWindow::received(const val& bytes)
{
    jsLine_.arrived(emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes));
    loop_.pump();
}

void PageMainWindow::wake() { loop_.pump(); }

// -1 means no wake is due; a time already reached gives 0, so the page wakes the loop at once.
double PageMainWindow::wakeIn() const
{
    const std::optional<exchange::Micros> at = loop_.wakeAt();
    if (!at)
        return -1;
    const exchange::Micros now = clock_.now();
    return *at > now ? static_cast<double>(*at - now) / exchange::kMillisecond : 0;
}

bool PageMainWindow::placeSimulatedSupply(const std::string& port, int flags,
                                          const std::string& fault)
{
    // An unknown fault name returns false before the numbering or the line changes.
    const std::optional<sim::Fault> kind = sim::faultFromName(fault);
    if (!kind)
        return false;
    // "COM7" gives 7; "COM", "" or a name with no digits after its first three characters gives 0,
    // which takes the simulated supply off the line.
    const int comNumber = port.size() > 3 ? std::atoi(port.c_str() + 3) : 0;
    // Removed first, so the numbering holds the simulated supply on one COM number at most.
    numbering_.remove(kSimulated);
    if (comNumber <= 0) {
        loop_.line().placeSimulated(0, nullptr);
        return true;
    }
    numbering_.place(comNumber, kSimulated);
    sim::SupplyModel model{.flags = static_cast<std::uint8_t>(flags)};
    // As ro400-sim: adjustable supplies report their output voltage.
    model.outputVoltageBytes = model.adjustable();
    // Its bytes take their time as on a 9600-baud line.
    loop_.line().placeSimulated(
        comNumber, std::make_unique<sim::InProcessTransport>(sim::SimulatedSupply(model), clock_,
                                                             sim::FaultPlan{.fault = *kind}, true));
    return true;
}

int PageMainWindow::grantAdapter(const std::string& id)
{
    // A positive number selects the port list entry one below it, COM3 selecting index 2; zero or
    // less selects nothing and goes back to the page unchanged.
    const int comNumber = numbering_.add(id);
    if (comNumber > 0)
        loop_.selectPort(comNumber - 1);
    return comNumber;
}

val PageMainWindow::portOn(int comNumber) const
{
    // An empty id means nothing is on that number, and the page gets null.
    const std::string& id = numbering_.portOn(comNumber);
    if (id.empty())
        return val::null();
    val o = val::object();
    if (id == kSimulated) {
        o.set("kind", std::string("simulated"));
    } else {
        o.set("kind", std::string("usb"));
        o.set("id", id);
    }
    return o;
}

val PageMainWindow::comNames()
{
    val names = val::array();
    for (const std::string& name : ports::comNames())
        names.call<void>("push", name);
    return names;
}

val PageMainWindow::supplyRequests() const
{
    val list = val::array();
    // Without a placed simulated supply the list is empty; otherwise it holds each request the
    // supply recorded, with its kind name and bytes.
    if (const sim::InProcessTransport* simulated = loop_.line().simulated()) {
        for (const sim::Request& r : simulated->supply().requests()) {
            val o = val::object();
            o.set("kind", std::string(sim::requestKindName(r.kind)));
            o.set("bytes", bytesArray(r.bytes));
            list.call<void>("push", o);
        }
    }
    return list;
}

}  // namespace ro400::page
