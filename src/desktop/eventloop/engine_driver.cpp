#include "eventloop/engine_driver.h"

#include <QEventLoop>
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

exchange::OpenResult EngineDriver::WatchedLine::open(const std::string& port)
{
    if (simulated)
        return simulated->open(port);
    const exchange::OpenResult result = terminal.open(port);
    if (result.open())
        driver_.lineOpened();
    return result;
}

void EngineDriver::WatchedLine::write(const Bytes& bytes)
{
    if (simulated)
        simulated->write(bytes);
    else
        terminal.write(bytes);
}

void EngineDriver::WatchedLine::close()
{
    if (simulated) {
        simulated->close();
        return;
    }
    driver_.lineClosing();
    terminal.close();
}

Bytes EngineDriver::WatchedLine::takeArrived()
{
    return simulated ? simulated->takeArrived() : terminal.takeArrived();
}

std::optional<exchange::Micros> EngineDriver::WatchedLine::nextArrival() const
{
    return simulated ? simulated->nextArrival() : std::nullopt;
}

int EngineDriver::WatchedLine::readableDescriptor() const
{
    return simulated ? -1 : terminal.readableDescriptor();
}

EngineDriver::EngineDriver(const exchange::Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock)
{
    for (QTimer* timer : {&deadline_, &delivery_}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);  // the 20 ms gap needs its milliseconds
    }
    connect(&deadline_, &QTimer::timeout, this, &EngineDriver::deadlineCame);
    connect(&delivery_, &QTimer::timeout, this, &EngineDriver::deliveryCame);
}

EngineDriver::EngineDriver(const exchange::Clock& clock, sim::InProcessTransport* simulated,
                           QObject* parent)
    : EngineDriver(clock, parent)
{
    line_.simulated = simulated;
}

void EngineDriver::lineOpened()
{
    // A new descriptor with every opening, so a new notifier.
    notifier_ = std::make_unique<QSocketNotifier>(line_.terminal.fd(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &EngineDriver::bytesReady);
}

void EngineDriver::lineClosing()
{
    // The notifier must go before its descriptor does.
    notifier_.reset();
}

void EngineDriver::follow()
{
    if (!engine_)
        return;
    // The simulated supply's bytes come when they are due, while a read
    // waits for them.
    const std::optional<exchange::Micros> delivery =
        line_.simulated && engine_->busy() ? line_.simulated->nextDelivery() : std::nullopt;
    if (delivery)
        delivery_.start(millisecondsUntil(*delivery, clock_));
    else
        delivery_.stop();
    const std::optional<exchange::Micros> deadline = engine_->deadline();
    if (!deadline) {
        deadline_.stop();
        return;
    }
    deadline_.start(millisecondsUntil(*deadline, clock_));
}

void EngineDriver::bytesReady()
{
    if (!engine_)
        return;
    const Bytes bytes = line_.terminal.readAvailable();
    // A line that went away would wake the notifier forever: the deadline
    // ends the read.
    if (line_.terminal.lineLost() && notifier_)
        notifier_->setEnabled(false);
    if (!bytes.empty())
        engine_->received(bytes);
    afterEvent();
}

void EngineDriver::takeArrived()
{
    Bytes bytes;
    if (line_.simulated)
        bytes = line_.simulated->deliverDue();
    else if (notifier_ && notifier_->isEnabled())
        bytes = line_.terminal.readAvailable();
    if (!bytes.empty())
        engine_->received(bytes);
}

void EngineDriver::deliveryCame()
{
    if (!engine_)
        return;
    takeArrived();
    afterEvent();
}

void EngineDriver::deadlineCame()
{
    if (!engine_)
        return;
    // Bytes waiting when the bound ran out still count.
    takeArrived();
    if (engine_->deadline() && clock_.now() >= *engine_->deadline())
        engine_->deadlinePassed();
    afterEvent();
}

void EngineDriver::afterEvent()
{
    follow();
    if (!engine_->busy())
        emit idle();
}

void EngineDriver::abandon()
{
    if (engine_)
        engine_->abandon();
    deadline_.stop();
    delivery_.stop();
    emit idle();
}

void EngineDriver::waitWhileBusy()
{
    if (!engine_ || !engine_->busy())
        return;
    follow();
    QEventLoop loop;
    connect(this, &EngineDriver::idle, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ro400
