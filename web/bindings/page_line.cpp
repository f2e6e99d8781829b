/*
 * Switches each open between the simulated supply and the JavaScript line by port name; active_
 * remembers which one was opened, and write, takeArrived and close go only to it.
 */
#include "page_line.h"

namespace ro400::page {

PageLine::PageLine(emscripten::val jsLine, const exchange::Clock& clock)
    : clock_(clock), js_(std::move(jsLine))
{
}

// An unknown fault name returns false before anything changes, so any supply already placed stays.
bool PageLine::placeSimulatedSupply(const std::string& port, int flags, const std::string& fault)
{
    const std::optional<sim::Fault> kind = sim::faultFromName(fault);
    if (!kind)
        return false;
    // Cleared before the reset, so no later write reaches the supply being destroyed.
    if (active_ == simulated_.get())
        active_ = nullptr;
    simulated_.reset();
    simulatedPort_ = port;
    if (port.empty())
        return true;
    sim::SupplyModel model{.flags = static_cast<std::uint8_t>(flags)};
    // As ro400-sim: adjustable supplies report their output voltage.
    model.outputVoltageBytes = model.adjustable();
    simulated_ = std::make_unique<sim::InProcessTransport>(
        sim::SimulatedSupply(model), clock_, sim::FaultPlan{.fault = *kind}, /*paced=*/true);
    return true;
}

exchange::OpenResult PageLine::open(const std::string& port)
{
    // Closing first means the line opened last is always closed before another opens.
    close();
    active_ = simulated_ && port == simulatedPort_ ? static_cast<exchange::Transport*>(simulated_.get())
                                                   : &js_;
    return active_->open(port);
}

void PageLine::write(const Bytes& bytes)
{
    if (active_)
        active_->write(bytes);
}

void PageLine::close()
{
    if (active_)
        active_->close();
    active_ = nullptr;
}

Bytes PageLine::takeArrived() { return active_ ? active_->takeArrived() : Bytes{}; }

// Asks only the simulated supply; there is nothing here without one, even while the JavaScript
// line is active.
std::optional<exchange::Micros> PageLine::nextDelivery() const
{
    return simulated_ ? simulated_->nextDelivery() : std::nullopt;
}

Bytes PageLine::deliverDue() { return simulated_ ? simulated_->deliverDue() : Bytes{}; }

}  // namespace ro400::page
