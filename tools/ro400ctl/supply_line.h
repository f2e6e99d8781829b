#pragma once
// The serial line to one supply for ro400ctl: the platform's serial port
// (a terminal on Linux, a COM port on Windows), as the transport the
// exchange engine writes on, with every opening, request, reply and
// closing passed to the trace.

#include <string>

#include "device/bytes.h"
#include "exchange/exchange_engine.h"
#include "serial/port_line.h"
#include "tools/ro400ctl/trace.h"

namespace ro400::ctl {

class SupplyLine final : public exchange::Transport {
public:
    SupplyLine(std::string devicePath, Trace& trace);

    const std::string& devicePath() const { return devicePath_; }
    bool open();
    void close() override;
    // One request, one bounded read on the open line (the engine's bounds).
    Bytes exchange(const Bytes& request);
    // What the last opening met.
    const exchange::OpenResult& lastOpen() const { return lastOpen_; }

    // The line as the engine's transport. The engine reads the replies, so
    // each is traced from it when the line moves on (the next request, the
    // closing); engine: the one driving the line now, or none.
    exchange::OpenResult open(const std::string& devicePath) override;
    void write(const Bytes& bytes) override;
    Bytes takeArrived() override { return port_.takeArrived(); }
    int readableDescriptor() const override { return port_.readableDescriptor(); }
    void traceRepliesOf(const exchange::ExchangeEngine* engine) { engine_ = engine; }
    PortLine& port() { return port_; }

private:
    void traceReplyOwed();

    std::string devicePath_;
    Trace& trace_;
    PortLine port_;
    exchange::OpenResult lastOpen_;
    const exchange::ExchangeEngine* engine_ = nullptr;
    bool replyOwed_ = false;  // a request went out whose reply is not traced yet
};

}  // namespace ro400::ctl
