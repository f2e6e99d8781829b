#pragma once
// The line of the page's exchanges: each opening goes to the simulated
// supply when the port asked for is the COM number the ports bar put it
// on, otherwise to the JavaScript line (a Web Serial port the page opened
// for this try). The simulated supply answers in process, its bytes paced
// as on a 9600-baud line; the page's driver fetches them when they are due.

#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>

#include "exchange/clock.h"
#include "exchange/transport.h"
#include "js_line.h"
#include "sim/faults.h"
#include "sim/in_process_transport.h"

namespace ro400::page {

class PageLine final : public exchange::Transport {
public:
    PageLine(emscripten::val jsLine, const exchange::Clock& clock);

    // Puts a fresh simulated supply of this model (identification flags)
    // with this line fault on `port` ("COM1"); an empty port takes it away.
    // false when the fault has no such name.
    bool placeSimulatedSupply(const std::string& port, int flags, const std::string& fault);

    exchange::OpenResult open(const std::string& port) override;
    void write(const Bytes& bytes) override;
    void close() override;
    Bytes takeArrived() override;
    std::optional<exchange::Micros> nextArrival() const override { return nextDelivery(); }

    // The simulated supply's bytes: when the next are due, and those due now.
    std::optional<exchange::Micros> nextDelivery() const;
    Bytes deliverDue();
    // The simulated supply, while one is placed.
    const sim::InProcessTransport* simulated() const { return simulated_.get(); }

private:
    const exchange::Clock& clock_;
    JsLine js_;
    std::unique_ptr<sim::InProcessTransport> simulated_;
    std::string simulatedPort_;
    exchange::Transport* active_ = nullptr;  // the line opened last
};

}  // namespace ro400::page
