#pragma once
// One serial port opened for one exchange: 9600 baud, 8 data bits, no parity,
// one stop bit, exclusive access, one bounded write and one bounded read per
// request (the exchange engine's bounds, waited for here). Failures never
// raise: a port that cannot be opened or written simply yields empty replies.

#include <string>

#include "device/bytes.h"
#include "serial/terminal_transport.h"

namespace ro400 {

class SerialLink {
public:
    SerialLink() = default;
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    // Opens the device path (closing a previous opening first). Bytes left in
    // the driver from before are discarded. Returns whether the port is open;
    // callers may ignore it, later calls on a closed link do nothing.
    bool open(const std::string& devicePath);
    bool isOpen() const { return line_.isOpen(); }
    // Closes the port when it is open; otherwise does nothing.
    void close() { line_.close(); }

    // Writes the request (when not empty) within the write bound, then reads
    // once. Bytes arriving after a read stay queued for the next read of the
    // same opening, but a write discards them first: they answer no request.
    Bytes exchange(const Bytes& request);
    void write(const Bytes& request) { line_.write(request); }
    // Up to 50 bytes: ends at 50 bytes, 20 ms after the last byte, or 150 ms
    // after it began, whichever comes first. Zero bytes are data like any other.
    Bytes read() { return exchange({}); }

private:
    TerminalTransport line_;
};

}  // namespace ro400
