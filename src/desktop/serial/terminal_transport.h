#pragma once
// The serial port on the terminal calls, as the exchange engine's
// transport: 9600 baud, 8N1, exclusive use (lock file, flock, the
// terminal's exclusive mode), a write within the write bound. It never
// waits for a reply: whoever drives the engine watches fd() and hands what
// readAvailable() finds to the engine. Closing gives the terminal back as
// it was found: its settings, no exclusive mode, no lock file.

#include <string>
#include <termios.h>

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
    Bytes takeArrived() override { return readAvailable(); }
    int readableDescriptor() const override { return lost_ ? -1 : fd_; }

    bool isOpen() const { return fd_ >= 0; }
    // The terminal, non-blocking; -1 while closed.
    int fd() const { return fd_; }
    // What has arrived, up to max bytes, without waiting; empty when
    // nothing has. The rest stays queued for the next call.
    Bytes readAvailable(std::size_t max = exchange::kMaxReplyBytes);
    // The line went away during this opening (end of file, an error): no
    // more bytes will come, and its descriptor would report ready forever.
    bool lineLost() const { return lost_; }

    // The caller holds the port's lock file across several openings (a
    // command of several exchanges): openings neither take nor remove it.
    void setLockHeldByCaller(bool held) { lockHeldByCaller_ = held; }

private:
    int fd_ = -1;
    bool lost_ = false;
    bool lockHeldByCaller_ = false;
    bool exclusive_ = false;  // this opening set the terminal's exclusive mode
    PortLock lock_;
    // The settings the terminal had when it was opened; written back at
    // the close.
    termios found_{};
    bool foundSaved_ = false;
};

}  // namespace ro400
