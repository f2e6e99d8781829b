#pragma once
// The serial port on the terminal calls, as the exchange engine's
// transport: 9600 baud, 8N1, exclusive use (lock file, flock, the
// terminal's exclusive mode), a write within the write bound. It never
// waits for a reply: whoever drives the engine watches fd() and hands what
// readAvailable() finds to the engine.

#include <string>

#include "exchange/link_bounds.h"
#include "exchange/transport.h"
#include "serial/port_lock.h"

namespace ro400 {

class TerminalTransport final : public exchange::Transport {
public:
    TerminalTransport() = default;
    ~TerminalTransport() override;
    TerminalTransport(const TerminalTransport&) = delete;
    TerminalTransport& operator=(const TerminalTransport&) = delete;

    exchange::OpenResult open(const std::string& devicePath) override;
    void write(const Bytes& bytes) override;
    void close() override;

    bool isOpen() const { return fd_ >= 0; }
    // The terminal, non-blocking; -1 while closed.
    int fd() const { return fd_; }
    // What has arrived, up to max bytes, without waiting; empty when
    // nothing has. The rest stays queued for the next call.
    Bytes readAvailable(std::size_t max = exchange::kMaxReplyBytes);
    // The line went away during this opening (end of file, an error): no
    // more bytes will come, and its descriptor would report ready forever.
    bool lineLost() const { return lost_; }

private:
    int fd_ = -1;
    bool lost_ = false;
    PortLock lock_;
};

}  // namespace ro400
