/*
 * Turns every event into a queued closure; runWaiting runs them in order only while the model is
 * not busy and no port is being asked for. pump() hands arrived bytes to the engine and then
 * resumes the queue, so events that came during a try run after it ends. collect() splits the
 * model's written controls into changes to draw and timer orders.
 */
#include "frontend/front_end_loop.h"

#include <algorithm>

#include "frontend/handlers.h"
#include "ports/com_numbers.h"

namespace ro400::frontend {

FrontEndLoop::FrontEndLoop(const exchange::Clock& clock, Setup setup)
    : opensPortsAhead_(setup.opensPortsAhead), line_(setup.realLine, setup.realPorts),
      model_(line_, clock, {setup.decimalSeparator, &line_}), pump_(model_.engine(), line_, clock)
{
}

// ---- Events ----

bool FrontEndLoop::handle(std::string_view name)
{
    const frontend::Handler* handler = frontend::handlerNamed(name);
    if (!handler || !handler->run)
        return false;
    // The member pointer is applied to the model only when the closure runs; usesLine decides
    // whether a port must be opened first.
    submit([this, run = handler->run] { (model_.*run)(); }, handler->usesLine);
    return true;
}

bool FrontEndLoop::event(std::string_view control)
{
    const frontend::Handler* handler = frontend::handlerOfControl(control);
    return handler && handle(handler->name);
}

void FrontEndLoop::setText(std::string_view name, std::string text)
{
    submit([this, name = std::string(name), text = std::move(text)]() mutable {
        model_.setText(name, std::move(text));
    });
}

void FrontEndLoop::setTick(std::string_view name, Tick tick)
{
    submit([this, name = std::string(name), tick] { model_.setTick(name, tick); });
}

void FrontEndLoop::enableControl(std::string_view name, bool enabled)
{
    submit([this, name = std::string(name), enabled] { model_.enableControl(name, enabled); });
}

void FrontEndLoop::selectFus(int index)
{
    submit([this, index] { model_.selectFus(index); });
}

void FrontEndLoop::setTrackBar(int position)
{
    submit([this, position] { model_.setTrackBar(position); });
}

void FrontEndLoop::selectPort(int index)
{
    submit([this, index] { model_.selectPort(index); });
}

void FrontEndLoop::openFile(std::string bytes)
{
    submit([this, bytes = std::move(bytes)] { model_.openFile(bytes); });
}

void FrontEndLoop::openLines(const ConfigFileLines& lines)
{
    submit([this, lines] { model_.openLines(lines); });
}

void FrontEndLoop::save(std::function<void()> write)
{
    submit([this, write = std::move(write)] {
        if (model_.save() && write)
            write();
    });
}

// ---- The queue ----

void FrontEndLoop::submit(std::function<void()> run, bool usesLine)
{
    waiting_.push_back({std::move(run), usesLine});
    runWaiting();
}

void FrontEndLoop::runWaiting()
{
    while (!model_.busy() && portWanted_ == 0 && !waiting_.empty()) {
        // For a front end that opens ports ahead, an event that uses the line halts the queue and
        // asks for the selected port. It does not ask when the simulated supply sits on that
        // number, or when the selection is -1, which gives comNumber 0.
        if (waiting_.front().usesLine && opensPortsAhead_ && !portOpened_) {
            const int index = model_.control("comport").selected;
            const int comNumber = index >= 0 ? index + kFirstComNumber : 0;
            if (comNumber != 0 && comNumber != line_.simulatedComNumber()) {
                portWanted_ = comNumber;
                return;
            }
        }
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        // portOpened_ covers only the event taken now, so the next event that uses the line asks
        // for its port again.
        portOpened_ = false;
        next.run();
    }
}

void FrontEndLoop::portReady()
{
    // A portReady without a pending request changes nothing.
    if (portWanted_ == 0)
        return;
    portWanted_ = 0;
    portOpened_ = true;
    runWaiting();
}

// ---- The line ----

void FrontEndLoop::pump()
{
    pump_.pump();
    runWaiting();
}

void FrontEndLoop::abandon()
{
    waiting_.clear();
    portWanted_ = 0;
    portOpened_ = false;
    model_.abandonExchanges();
}

// ---- What the front end shows ----

void FrontEndLoop::collect()
{
    for (std::string& name : model_.takeChanges()) {
        if (name == "Timer2" || name == "Timer3") {
            const TimerState t = model_.timer(name);
            orders_.push_back({name, t.active, t.intervalMs, false});
        } else {
            changed_.push_back(std::move(name));
        }
    }
    // The retry cycle is the engine's; the window's Timer1 paces its ticks.
    const TimerState retry = model_.timer("Timer1");
    // Timer1 is ordered only when it switches on or off, not on every collect, so the front end's
    // repeating timer is not restarted on each tick.
    if (retry.active != timer1Armed_) {
        timer1Armed_ = retry.active;
        orders_.push_back({"Timer1", retry.active, retry.intervalMs, true});
    }
}

std::vector<std::string> FrontEndLoop::takeChanges()
{
    collect();
    return std::exchange(changed_, {});
}

std::vector<TimerOrder> FrontEndLoop::takeTimerOrders()
{
    collect();
    return std::exchange(orders_, {});
}

void runOnFakeClock(FrontEndLoop& loop, exchange::FakeClock& clock)
{
    // Each pass moves the clock forward to the named time (never back) and pumps, until the loop
    // names no time.
    while (const std::optional<exchange::Micros> at = loop.wakeAt()) {
        if (*at > clock.now())
            clock.set(*at);
        loop.pump();
    }
}

}  // namespace ro400::frontend
