#pragma once
// The line to one supply as the exchange engine sees it: opened for one
// exchange and closed after it. Implementations never wait: what arrives
// is taken from the line by the one pump (exchange/line_pump.h), which a
// front end runs when the line's descriptor turns readable, when the time
// the pump names has come, or when it handed the line bytes (the page).

#include <optional>
#include <string>
#include <vector>

#include "device/bytes.h"
#include "exchange/clock.h"

namespace ro400::exchange {

// Why a port could not be opened.
enum class OpenTrouble {
    None,
    Missing,           // no such device
    NoHardware,        // a device node without a serial port behind it
    PermissionDenied,  // the user may not open it
    Held,              // another program has it
    NotATerminal,      // the path is no serial port
    NotGranted,        // the browser's user has granted no port on this number
    Other,
};

// What a user may do about a port that refused them, from the device's
// owner, group and mode and the user's groups.
struct PortAccess {
    std::string group;             // name of the device's group ("dialout"), or its number
    bool groupMayUse = false;      // the group has read and write permission
    bool userInGroup = false;      // the user database lists the user in that group
    bool sessionHasGroup = false;  // this process already runs with the group
};

// The program that holds a port, as its lock file names it.
struct PortHolder {
    long pid = 0;         // 0: not known
    std::string program;  // its name, empty when not known
};

struct OpenResult {
    OpenTrouble trouble = OpenTrouble::None;
    std::string detail{};  // the system's own words, for messages
    // The facts a message about the trouble names: the device asked for,
    // who may use it (PermissionDenied) and who has it (Held).
    std::string device{};
    PortAccess access{};
    PortHolder holder{};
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

    // ---- The read side ----
    // The bytes that have arrived since the last call, in order; never
    // waits. Empty while nothing has, or the port is closed.
    virtual Bytes takeArrived() = 0;
    // When each byte on its way arrives, in order, where the line knows it
    // (the simulated supply paces its replies on the engine's clock); empty
    // otherwise. The pump wakes when the engine acts on them, not per byte.
    virtual std::vector<Micros> arrivalsAhead() const { return {}; }
    // The bytes that had arrived by `at` (at most now), for a line that
    // knows its arrivals: the pump hands them on at the time they came.
    virtual Bytes takeArrivedBy(Micros /*at*/) { return takeArrived(); }
    // A descriptor that turns readable when bytes arrive (a terminal), for
    // front ends that wait on the system; -1 where there is none, or where
    // the line went away and the descriptor would report ready forever.
    virtual int readableDescriptor() const { return -1; }
};

}  // namespace ro400::exchange
