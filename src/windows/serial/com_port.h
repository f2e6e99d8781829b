#pragma once
// A COM port on the Windows calls as the exchange engine's transport:
// opened for exclusive use (no sharing, and the claim other ro400ctl runs
// honour, serial/port_lock.h), driver queues of 100 bytes, 9600
// baud, 8N1, no flow control, a write within the write bound (80 ms), and
// the input from before a request dropped. Reading never waits: the engine
// keeps its read bounds by its own clock, and whoever drives it waits in
// waitForBytes(). Closing gives the port back with the line settings and
// time-outs it was found with.

#include <memory>
#include <string>

#include "device/bytes.h"
#include "exchange/clock.h"
#include "exchange/transport.h"
#include "serial/port_lock.h"

namespace ro400::windows {

class ComPortTransport final : public exchange::Transport {
public:
    ComPortTransport();
    ~ComPortTransport() override;
    ComPortTransport(const ComPortTransport&) = delete;
    ComPortTransport& operator=(const ComPortTransport&) = delete;

    // port: "COM3" or "\\.\COM3".
    exchange::OpenResult open(const std::string& port) override;
    void write(const Bytes& bytes) override;
    void close() override;
    // What has arrived, up to the longest reply, without waiting.
    Bytes takeArrived() override;

    bool isOpen() const;
    // Returns when bytes have arrived (at once when some wait already) or
    // `longest` has passed, whichever comes first. The bytes are handed out
    // by the next takeArrived(). Does not wait on a closed or lost line.
    void waitForBytes(exchange::Micros longest);
    // The port went away during this opening (an adapter pulled out): no
    // more bytes will come, and waiting on it would return at once.
    bool lineLost() const { return lost_; }

    // The caller holds the port's claim across several openings (a command
    // of several exchanges): openings neither take nor give it up.
    void setLockHeldByCaller(bool held) { lockHeldByCaller_ = held; }

private:
    struct Found;  // the settings the port had when it was opened

    bool setReadWait(unsigned long milliseconds);

    void* handle_;  // the Windows handle, INVALID_HANDLE_VALUE while closed
    std::unique_ptr<Found> found_;
    bool lost_ = false;
    bool lockHeldByCaller_ = false;
    PortLock lock_;
    unsigned long readWait_ = 0;  // the read time-out the port has now, ms
    Bytes early_;                 // read by a wait, not yet taken
};

}  // namespace ro400::windows
