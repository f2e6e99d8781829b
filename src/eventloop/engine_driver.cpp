#include "eventloop/engine_driver.h"

#include <QEventLoop>
#include <algorithm>

namespace ro400 {

exchange::OpenResult EngineDriver::WatchedLine::open(const std::string& port)
{
    const exchange::OpenResult result = terminal.open(port);
    if (result.open())
        driver_.lineOpened();
    return result;
}

void EngineDriver::WatchedLine::close()
{
    driver_.lineClosing();
    terminal.close();
}

EngineDriver::EngineDriver(const exchange::Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock)
{
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);  // the 20 ms gap needs its milliseconds
    connect(&deadline_, &QTimer::timeout, this, &EngineDriver::deadlineCame);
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
    const std::optional<exchange::Micros> deadline = engine_->deadline();
    if (!deadline) {
        deadline_.stop();
        return;
    }
    const exchange::Micros left = std::max<exchange::Micros>(0, *deadline - clock_.now());
    // Rounded up: a timer that fires early would find the deadline not yet come.
    deadline_.start(static_cast<int>((left + exchange::kMillisecond - 1) / exchange::kMillisecond));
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

void EngineDriver::deadlineCame()
{
    if (!engine_)
        return;
    // Bytes waiting when the bound ran out still count.
    if (notifier_ && notifier_->isEnabled()) {
        const Bytes bytes = line_.terminal.readAvailable();
        if (!bytes.empty())
            engine_->received(bytes);
    }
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
