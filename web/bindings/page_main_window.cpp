#include "page_main_window.h"

#include <map>
#include <optional>
#include <vector>

#include "sim/simulated_supply.h"

using emscripten::val;

namespace ro400::page {

namespace {

using Handler = void (MainModel::*)();

// The handlers the page's controls, flags, menu and timers call.
const std::map<std::string, Handler, std::less<>>& handlers()
{
    static const std::map<std::string, Handler, std::less<>> table{
        {"FormCreate", &MainModel::FormCreate},   {"Timer1Timer", &MainModel::Timer1Timer},
        {"Timer2Timer", &MainModel::Timer2Timer}, {"Timer3Timer", &MainModel::Timer3Timer},
        {"deutschClick", &MainModel::deutschClick}, {"englischClick", &MainModel::englischClick},
        {"laden", &MainModel::laden},             {"senden", &MainModel::senden},
        {"ladezelko", &MainModel::ladezelko},     {"sendefehler", &MainModel::sendefehler},
        {"sendestring", &MainModel::sendestring},
    };
    return table;
}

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

val bytesArray(const Bytes& bytes)
{
    val array = val::array();
    for (std::uint8_t b : bytes)
        array.call<void>("push", b);
    return array;
}

}  // namespace

PageMainWindow::PageMainWindow(val jsLine, val selectedPort, std::string decimalSeparator)
    : line_(std::move(jsLine), clock_),
      selectedPort_(std::move(selectedPort)),
      model_(line_, clock_,
             {decimalSeparator.size() == 1 ? decimalSeparator[0] : ',',
              [this]() -> std::optional<std::string> {
                  const val port = selectedPort_();
                  if (port.isNull() || port.isUndefined())
                      return std::nullopt;
                  return port.as<std::string>();
              }})
{
}

bool PageMainWindow::handle(const std::string& name)
{
    const auto found = handlers().find(name);
    if (found == handlers().end())
        return false;
    (model_.*(found->second))();
    return true;
}

void PageMainWindow::setText(const std::string& name, const std::string& text)
{
    model_.setText(name, text);
}

void PageMainWindow::setTick(const std::string& name, const std::string& tick)
{
    model_.setTick(name, tick == "ticked" ? Tick::Ticked : tick == "grey" ? Tick::Grey : Tick::Unticked);
}

void PageMainWindow::selectFus(int index) { model_.selectFus(index); }

void PageMainWindow::setTrackBar(int position) { model_.setTrackBar(position); }

val PageMainWindow::saveBytes() const
{
    const std::string bytes = model_.configFileBytes();
    val array = val::global("Uint8Array").new_(bytes.size());
    array.call<void>("set", val(emscripten::typed_memory_view(
                                bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()))));
    return array;
}

void PageMainWindow::openFile(const val& bytes)
{
    const std::vector<std::uint8_t> data = emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    model_.openFile(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

val PageMainWindow::stateOf(const std::string& name) const
{
    val o = val::object();
    o.set("name", name);
    if (name == "Timer1" || name == "Timer2" || name == "Timer3") {
        o.set("timer", timer(name));
        return o;
    }
    const ControlState& s = model_.control(name);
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

val PageMainWindow::takeChanges()
{
    val changes = val::array();
    for (const std::string& name : model_.takeChanges())
        changes.call<void>("push", stateOf(name));
    return changes;
}

val PageMainWindow::allControls() const
{
    val all = val::array();
    for (const std::string& name : model_.controlNames())
        all.call<void>("push", stateOf(name));
    return all;
}

val PageMainWindow::timer(const std::string& name) const
{
    const TimerState t = model_.timer(name);
    val o = val::object();
    o.set("active", t.active);
    o.set("intervalMs", t.intervalMs);
    return o;
}

void PageMainWindow::received(const val& bytes)
{
    model_.engine().received(emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes));
}

double PageMainWindow::wakeIn()
{
    std::optional<exchange::Micros> at = model_.engine().deadline();
    if (const auto delivery = line_.nextDelivery(); delivery && (!at || *delivery < *at))
        at = delivery;
    if (!at)
        return -1;
    const exchange::Micros now = clock_.now();
    return *at > now ? static_cast<double>(*at - now) / exchange::kMillisecond : 0;
}

void PageMainWindow::wake()
{
    exchange::ExchangeEngine& engine = model_.engine();
    if (const Bytes bytes = line_.deliverDue(); !bytes.empty())
        engine.received(bytes);
    if (const auto due = engine.deadline(); due && clock_.now() >= *due)
        engine.deadlinePassed();
}

bool PageMainWindow::placeSimulatedSupply(const std::string& port, int flags, const std::string& fault)
{
    return line_.placeSimulatedSupply(port, flags, fault);
}

val PageMainWindow::supplyRequests() const
{
    val list = val::array();
    if (const sim::InProcessTransport* simulated = line_.simulated()) {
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
