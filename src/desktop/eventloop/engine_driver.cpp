#include "eventloop/engine_driver.h"

#include <algorithm>

namespace ro400 {

namespace {

// Milliseconds to wait for a time on the clock, rounded up: a timer that
// fires early would find the time not yet come.
int millisecondsUntil(exchange::Micros at, const exchange::Clock& clock)
{
    const exchange::Micros left = std::max<exchange::Micros>(0, at - clock.now());
    return static_cast<int>((left + exchange::kMillisecond - 1) / exchange::kMillisecond);
}

}  // namespace

EngineDriver::EngineDriver(const exchange::Clock& clock, const exchange::Transport& line,
                           WakeAt wakeAt, Pump pump, QObject* parent)
    : QObject(parent), clock_(clock), line_(line), wakeAt_(std::move(wakeAt)),
      pump_(std::move(pump))
{
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);  // the 20 ms gap needs its milliseconds
    connect(&wake_, &QTimer::timeout, this, &EngineDriver::pumpNow);
}

void EngineDriver::follow()
{
    // A new descriptor with every opening, so a new notifier; it goes
    // before the event loop could see a closed descriptor. A line that went
    // away names none, as it would wake the notifier forever.
    const int fd = line_.readableDescriptor();
    if (fd != watched_) {
        notifier_.reset();
        watched_ = fd;
        if (fd >= 0) {
            notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            connect(notifier_.get(), &QSocketNotifier::activated, this, &EngineDriver::pumpNow);
        }
    }
    if (const std::optional<exchange::Micros> at = wakeAt_())
        wake_.start(millisecondsUntil(*at, clock_));
    else
        wake_.stop();
}

void EngineDriver::pumpNow()
{
    pump_();
    follow();
    emit pumped();
}

void EngineDriver::stop()
{
    wake_.stop();
    notifier_.reset();
    watched_ = -1;
}

}  // namespace ro400
