#pragma once
// The main window's model as the page reaches it: events by the window
// design's handler names, the controls that changed as plain objects, the
// model's timers, and the line events the page's driver hands on (bytes
// from a Web Serial port, the time the engine or the simulated supply
// named). The page shows and forwards; every decision is the model's.

#include <emscripten/val.h>

#include <string>

#include "exchange/clock.h"
#include "model/main_model.h"
#include "page_line.h"

namespace ro400::page {

class PageMainWindow {
public:
    // jsLine: the Web Serial line (open(port) -> bool, write, close);
    // selectedPort: a function giving the COM name chosen in `comport`, or
    // null; decimalSeparator: the user's, for the power-good texts.
    PageMainWindow(emscripten::val jsLine, emscripten::val selectedPort, std::string decimalSeparator);

    // ---- Events ----
    // A handler without arguments, by its name (laden, senden, ladezelko,
    // deutschClick, Timer1Timer, ...); false for a name the window has not.
    bool handle(const std::string& name);
    void setText(const std::string& name, const std::string& text);
    // tick: "ticked", "unticked" or "grey".
    void setTick(const std::string& name, const std::string& tick);
    void selectFus(int index);
    void setTrackBar(int position);
    void runQueued() { model_.runQueued(); }
    // Save's first steps: false refuses (the status line says why); true:
    // the page writes saveBytes() where the user chooses.
    bool save() { return model_.save(); }
    emscripten::val saveBytes() const;  // Uint8Array
    void openFile(const emscripten::val& bytes);

    // ---- State ----
    // The controls and timers written since the last call, each
    // {name, text, shown, enabled, tick, colour, items, selected, position,
    // sliderShown} or {name, timer: {active, intervalMs}}.
    emscripten::val takeChanges();
    // Every control, for the first drawing.
    emscripten::val allControls() const;
    emscripten::val timer(const std::string& name) const;
    bool busy() const { return model_.busy(); }
    bool hasQueued() const { return model_.hasQueued(); }
    bool english() const { return model_.english(); }
    bool retryCycleActive() { return model_.engine().retryCycleActive(); }
    int retryCount() { return model_.engine().retryCount(); }

    // ---- The line ----
    void received(const emscripten::val& bytes);  // a Uint8Array from the port
    // Milliseconds until wake() is due (the engine's read deadline or the
    // simulated supply's next bytes); -1 when nothing is due.
    double wakeIn();
    // Hands over the simulated supply's bytes that are due and tells the
    // engine when its deadline has passed.
    void wake();
    bool placeSimulatedSupply(const std::string& port, int flags, const std::string& fault);
    // What the simulated supply received: [{kind, bytes: [..]}, ...].
    emscripten::val supplyRequests() const;

    MainModel& model() { return model_; }

private:
    emscripten::val stateOf(const std::string& name) const;

    exchange::SteadyClock clock_;
    PageLine line_;
    emscripten::val selectedPort_;
    MainModel model_;
};

}  // namespace ro400::page
