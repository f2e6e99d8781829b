#pragma once
// The main window's front-end loop as the page reaches it: events by
// control name, edits, the controls that changed as plain objects, the
// timers the loop orders, the port the loop wants opened before a try, and
// the line events the page hands on (bytes from a Web Serial port, the
// time the loop named). The page shows and forwards; every decision is
// the core's.

#include <emscripten/val.h>

#include <string>

#include "exchange/clock.h"
#include "frontend/front_end_loop.h"
#include "js_line.h"
#include "ports/com_numbering.h"

namespace ro400::page {

class PageMainWindow {
public:
    // jsLine: the Web Serial line (open(port) -> bool, write, close);
    // decimalSeparator: the user's, for the power-good texts.
    PageMainWindow(emscripten::val jsLine, std::string decimalSeparator);

    // ---- Events ----
    // The window's creation.
    void create() { loop_.handle("FormCreate"); }
    // The click of a control or the tick of a timer, by its name; false for
    // one that runs no handler.
    bool event(const std::string& control);
    void setText(const std::string& name, const std::string& text);
    // tick: "ticked", "unticked" or "grey".
    void setTick(const std::string& name, const std::string& tick);
    void selectFus(int index) { loop_.selectFus(index); }
    void setTrackBar(int position) { loop_.setTrackBar(position); }
    void selectPort(int index) { loop_.selectPort(index); }
    // Save once the line is idle: write() is called when its first steps
    // allow it, and writes saveBytes() where the user chooses.
    void save(emscripten::val write);
    emscripten::val saveBytes() const;  // Uint8Array
    void openFile(const emscripten::val& bytes);

    // ---- State ----
    // The controls written since the last call, each {name, text, shown,
    // enabled, tick, colour, items, selected, position, sliderShown}.
    emscripten::val takeChanges();
    // The timers to arm or stop: [{name, active, intervalMs, repeating}].
    emscripten::val timerOrders();
    // Every control, for the first drawing.
    emscripten::val allControls() const;
    // The controls whose click runs a handler.
    static emscripten::val clickControls();
    bool busy() const { return loop_.model().busy(); }
    bool idle() const { return loop_.idle(); }
    bool english() const { return loop_.model().english(); }
    bool retryCycleActive() const { return loop_.model().timer("Timer1").active; }
    int retryCount() const { return loop_.model().runTimeView().retry_count; }

    // ---- The line ----
    void received(const emscripten::val& bytes);  // a Uint8Array from the port
    // Milliseconds until wake() is due; -1 when nothing is due.
    double wakeIn() const;
    void wake();
    // The COM number whose Web Serial port the page opens before the loop
    // goes on (0: none), and the page's word that it tried.
    int portWanted() const { return loop_.portWanted(); }
    void portReady() { loop_.portReady(); }
    // Puts a fresh simulated supply of this model (identification flags)
    // with this line fault on `port` ("COM1"), where it takes the number
    // from an adapter; an empty port takes it away. false when the fault
    // has no such name.
    bool placeSimulatedSupply(const std::string& port, int flags, const std::string& fault);

    // ---- The COM numbers of the adapters the user granted ----
    // An adapter (by the page's name for it) gets the lowest free number
    // unless it has one; its number, 0 when none is free.
    int addAdapter(const std::string& id) { return numbering_.add(id); }
    // An adapter the user has just chosen in the browser's chooser: it gets
    // its number as any other and becomes the port of the next try.
    int grantAdapter(const std::string& id);
    // The status line offers the ports bar's "USB-Adapter verbinden".
    bool offersAdapterChoice() const { return loop_.model().offersAdapterChoice(); }
    void removeAdapter(const std::string& id) { numbering_.remove(id); }
    // What COMn leads to: {kind: "usb", id} or {kind: "simulated"}; null.
    emscripten::val portOn(int comNumber) const;
    // "COM1" to "COM20".
    static emscripten::val comNames();
    // What the simulated supply received: [{kind, bytes: [..]}, ...].
    emscripten::val supplyRequests() const;

    MainModel& model() { return loop_.model(); }

private:
    emscripten::val stateOf(const std::string& name) const;

    exchange::SteadyClock clock_;
    JsLine jsLine_;
    frontend::FrontEndLoop loop_;
    ports::ComNumbering numbering_;
};

}  // namespace ro400::page
