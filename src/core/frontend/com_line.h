#pragma once
// The line of the window's exchanges, for every front end: the one place
// that chooses between the simulated supply and a real port. A COM number
// leads to the simulated supply where one is placed on it, else to the
// front end's real port (the desktop's terminal at the device its port
// numbering gives, the page's Web Serial line). Openings go to the one
// chosen; writes, closes and the read side follow the opening.

#include <memory>
#include <optional>
#include <string>

#include "exchange/port_directory.h"
#include "exchange/transport.h"
#include "sim/in_process_transport.h"

namespace ro400::frontend {

class ComLine final : public exchange::Transport, public exchange::PortDirectory {
public:
    // real: the front end's real port, none where there is none (the
    // desktop's demo); realPorts: where a COM number leads on it, none:
    // to the name "COMn" itself (the page's line opens by that name).
    ComLine(exchange::Transport* real, exchange::PortDirectory* realPorts);

    // Puts this simulated supply on COMn; none, or n 0, takes it away.
    void placeSimulated(int comNumber, std::unique_ptr<sim::InProcessTransport> supply);
    // The simulated supply, while one is placed, and its COM number (0: none).
    sim::InProcessTransport* simulated() const { return simulated_.get(); }
    int simulatedComNumber() const { return simulated_ ? simulatedCom_ : 0; }

    // ---- Where a COM number leads ----
    std::string deviceOf(int comNumber) override;

    // ---- The line ----
    exchange::OpenResult open(const std::string& port) override;
    void write(const Bytes& bytes) override;
    void close() override;
    Bytes takeArrived() override;
    std::vector<exchange::Micros> arrivalsAhead() const override;
    Bytes takeArrivedBy(exchange::Micros at) override;
    int readableDescriptor() const override;

private:
    exchange::Transport* real_;
    exchange::PortDirectory* realPorts_;
    std::unique_ptr<sim::InProcessTransport> simulated_;
    int simulatedCom_ = 0;
    exchange::Transport* opened_ = nullptr;  // the line opened last
};

// "COMn" for a COM number.
std::string comName(int comNumber);

}  // namespace ro400::frontend
