/*
 * Leads each COM number either to the one placed simulated supply or to the front end's real port,
 * and forwards every line call to whichever was opened last. opened_ is null while nothing is
 * open, so every call then does nothing or returns empty.
 */
#include "frontend/com_line.h"

namespace ro400::frontend {

std::string comName(int comNumber) { return "COM" + std::to_string(comNumber); }

ComLine::ComLine(exchange::Transport* real, exchange::PortDirectory* realPorts)
    : real_(real), realPorts_(realPorts)
{
}

void ComLine::placeSimulated(int comNumber, std::unique_ptr<sim::InProcessTransport> supply)
{
    // Taking away or replacing the supply while it is the open line clears opened_ first, so no
    // later call reaches the destroyed supply.
    if (opened_ && opened_ == simulated_.get())
        opened_ = nullptr;
    simulated_ = comNumber > 0 ? std::move(supply) : nullptr;
    simulatedCom_ = simulated_ ? comNumber : 0;
}

std::string ComLine::deviceOf(int comNumber)
{
    // The simulated supply answers to its COM number's own name.
    if (comNumber == simulatedComNumber() || !realPorts_)
        return comName(comNumber);
    return realPorts_->deviceOf(comNumber);
}

exchange::OpenResult ComLine::open(const std::string& port)
{
    close();
    // The choice is by name: with the supply on COM3, "COM3" opens it and every other name goes to
    // the real port.
    if (simulated_ && port == comName(simulatedCom_))
        opened_ = simulated_.get();
    else
        opened_ = real_;
    if (!opened_)
        return {exchange::OpenTrouble::Missing, "no such port", port};
    return opened_->open(port);
}

void ComLine::write(const Bytes& bytes)
{
    if (opened_)
        opened_->write(bytes);
}

void ComLine::close()
{
    if (opened_)
        opened_->close();
    opened_ = nullptr;
}

Bytes ComLine::takeArrived() { return opened_ ? opened_->takeArrived() : Bytes{}; }

std::vector<exchange::Micros> ComLine::arrivalsAhead() const
{
    return opened_ ? opened_->arrivalsAhead() : std::vector<exchange::Micros>{};
}

Bytes ComLine::takeArrivedBy(exchange::Micros at)
{
    return opened_ ? opened_->takeArrivedBy(at) : Bytes{};
}

int ComLine::readableDescriptor() const { return opened_ ? opened_->readableDescriptor() : -1; }

}  // namespace ro400::frontend
