#pragma once
// The line to one supply as the exchange engine sees it: opened for one
// exchange and closed after it. Implementations never wait for a reply:
// bytes that arrive are handed to the engine by whoever watches the line
// (readiness on an event loop, a reader thread, a promise in a browser)
// through ExchangeEngine::received.

#include <string>

#include "device/bytes.h"

namespace ro400::exchange {

// Why a port could not be opened.
enum class OpenTrouble {
    None,
    Missing,           // no such device
    NoHardware,        // a device node without a serial port behind it
    PermissionDenied,  // the user may not open it
    Held,              // another program has it
    NotATerminal,      // the path is no serial port
    Other,
};

struct OpenResult {
    OpenTrouble trouble = OpenTrouble::None;
    std::string detail;  // the system's own words, for messages
    bool open() const { return trouble == OpenTrouble::None; }
};

class Transport {
public:
    virtual ~Transport() = default;
    // Opens the port for exclusive use at 9600 baud, 8N1, and drops what
    // the driver held from before. Closes a previous opening first.
    virtual OpenResult open(const std::string& port) = 0;
    // Drops input queued before the request (it answers no request), then
    // writes the bytes within the write bound (80 ms). A write that does
    // not get through shows up as a missing reply.
    virtual void write(const Bytes& bytes) = 0;
    // Closes the port when open; otherwise does nothing.
    virtual void close() = 0;
};

}  // namespace ro400::exchange
