#pragma once
// Runs the line pump (exchange/line_pump.h) from Qt's event loop, for the
// window: a notifier on the line's readable descriptor and a precise
// single-shot timer at the time the pump names, so the thread never
// blocks in a read and the window repaints and takes events meanwhile.
// The retry cycle's ticks are the window's own timers, not this driver's.

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "exchange/clock.h"
#include "exchange/transport.h"

namespace ro400 {

class EngineDriver final : public QObject {
    Q_OBJECT

public:
    using WakeAt = std::function<std::optional<exchange::Micros>()>;
    using Pump = std::function<void()>;

    // line: whose descriptor is watched; wakeAt and pump: the pump's (or
    // the front-end loop's, which runs what waited after a try).
    EngineDriver(const exchange::Clock& clock, const exchange::Transport& line, WakeAt wakeAt,
                 Pump pump, QObject* parent = nullptr);

    // After anything that may have touched the line (an event, a pump):
    // watch its descriptor and arm the timer for what the pump waits for.
    void follow();
    // The program is ending: nothing more is watched.
    void stop();

signals:
    // The pump ran (bytes came or the time did).
    void pumped();

private:
    void pumpNow();

    const exchange::Clock& clock_;
    const exchange::Transport& line_;
    WakeAt wakeAt_;
    Pump pump_;
    std::unique_ptr<QSocketNotifier> notifier_;  // while the line has a descriptor
    int watched_ = -1;
    QTimer wake_;
};

}  // namespace ro400
