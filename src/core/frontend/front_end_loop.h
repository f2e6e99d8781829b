#pragma once
// The main window's loop, once for every front end: the events a front end
// forwards (by handler name, by control, edits) run on the window's model
// one at a time; those that arrive while an exchange is on the line wait
// and run, in order, when the try has ended; Save's first steps wait for
// an idle line. The loop names the timers a front end arms and when the
// line wants pumping, and, for a front end that opens its ports ahead of
// a try (the page), the port to open before an event that uses the line.
// A front end draws the changes and forwards events; it decides nothing.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "configfile/config_file.h"
#include "exchange/clock.h"
#include "exchange/line_pump.h"
#include "frontend/com_line.h"
#include "model/main_model.h"

namespace ro400::frontend {

// A timer of the window as the front end is to run it.
struct TimerOrder {
    std::string name;  // "Timer1", "Timer2", "Timer3"
    bool active = false;
    int intervalMs = 0;
    bool repeating = false;  // Timer1 ticks until stopped; the others once

    bool operator==(const TimerOrder&) const = default;
};

class FrontEndLoop {
public:
    struct Setup {
        // The front end's real port and where its COM numbers lead; none
        // where there are no real ports (the desktop's demo).
        exchange::Transport* realLine = nullptr;
        exchange::PortDirectory* realPorts = nullptr;
        // The user's decimal separator, for the power-good texts.
        char decimalSeparator = ',';
        // The front end must open a real port before a try can use it.
        bool opensPortsAhead = false;
    };

    FrontEndLoop(const exchange::Clock& clock, Setup setup);
    FrontEndLoop(const FrontEndLoop&) = delete;
    FrontEndLoop& operator=(const FrontEndLoop&) = delete;

    MainModel& model() { return model_; }
    const MainModel& model() const { return model_; }
    ComLine& line() { return line_; }
    const ComLine& line() const { return line_; }

    // ---- Events ----
    // A handler of the model by its design name; false for a name the
    // model has not (the menu's commands are the front end's own).
    bool handle(std::string_view handler);
    // The click of a control or the tick of a timer, by its name; false
    // for a control that runs no handler.
    bool event(std::string_view control);
    void setText(std::string_view name, std::string text);
    void setTick(std::string_view name, Tick tick);
    void enableControl(std::string_view name, bool enabled);
    void selectFus(int index);
    void setTrackBar(int position);
    void selectPort(int index);
    void openFile(std::string bytes);
    void openLines(const ConfigFileLines& lines);
    // Save once the line is idle: its first steps, then, when they allow
    // it, write() (the front end asks where and writes configFileBytes()).
    void save(std::function<void()> write);

    // ---- The line ----
    // When pump() is due; nothing while no read waits.
    std::optional<exchange::Micros> wakeAt() const { return pump_.wakeAt(); }
    // Bytes arrived or the time came: hands them to the exchange, and runs
    // what waited for its end.
    void pump();
    // The COM number whose port the front end is to open now (0: none);
    // the waiting events go on once it says portReady().
    int portWanted() const { return portWanted_; }
    // The port asked for is open, or could not be opened.
    void portReady();

    // ---- What the front end shows and runs ----
    // Controls written since the last call (the timers go to takeTimerOrders).
    std::vector<std::string> takeChanges();
    std::vector<TimerOrder> takeTimerOrders();
    // No exchange on the line and no event waiting for one.
    bool idle() const { return !model_.busy() && waiting_.empty() && portWanted_ == 0; }
    // The window is closing: the exchange on the line is given up, the
    // port closed, the retry cycle and the waiting events dropped.
    void abandon();

private:
    struct Waiting {
        std::function<void()> run;
        bool usesLine = false;
    };
    void submit(std::function<void()> run, bool usesLine = false);
    void runWaiting();
    void collect();

    const bool opensPortsAhead_;
    ComLine line_;
    MainModel model_;
    exchange::LinePump pump_;
    std::deque<Waiting> waiting_;
    int portWanted_ = 0;
    bool portOpened_ = false;  // the front end opened the port for the next try
    std::vector<std::string> changed_;
    std::vector<TimerOrder> orders_;
    bool timer1Armed_ = false;
};

// Runs the loop until it is idle on a clock that only the caller moves: the
// clock jumps to each time the loop names. Tests and the WebAssembly check
// use it; a front end on a real clock waits instead.
void runOnFakeClock(FrontEndLoop& loop, exchange::FakeClock& clock);

}  // namespace ro400::frontend
