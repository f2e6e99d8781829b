#pragma once
// The exchanges with a supply, once for every front end: the identification
// that opens every road, then the read-out (Load) or the configuration
// message and its acknowledgement (Send); the read bounds of every request;
// the retry cycle. Driven by events (a command, bytes arrived, a deadline
// passed, a tick of the retry cycle) and the clock it is given; it never
// blocks or sleeps. What depends on the front end's state (which port, what
// an identification sets up, whether a Send may go on, what the read-out
// fills in) is asked of its RoadClient at the point where the road needs it.

#include <optional>
#include <string>
#include <vector>

#include "device/bytes.h"
#include "device/identification.h"
#include "exchange/clock.h"
#include "exchange/link_bounds.h"
#include "exchange/transport.h"

namespace ro400::exchange {

enum class Road {
    Identify,  // the identification alone (ro400ctl identify, presence polls)
    Load,      // identification, then the read-out
    Send,      // identification, then the configuration message
};

// What follows an accepted identification.
struct NextStep {
    enum class Kind {
        ReadOut,  // ask for the read-out
        Write,    // write `message` and wait for its acknowledgement
        Done,     // the road succeeded here: the retry cycle stops
        Refuse,   // end the try without writing; the retry cycle is left as it is
    };
    Kind kind = Kind::Done;
    Bytes message;

    static NextStep readOut() { return {Kind::ReadOut, {}}; }
    static NextStep write(Bytes message) { return {Kind::Write, std::move(message)}; }
    static NextStep done() { return {Kind::Done, {}}; }
    static NextStep refuse() { return {Kind::Refuse, {}}; }
};

// The one who drives the roads: the window's model, ro400ctl. Each call
// returns at once; none may call back into the engine.
class RoadClient {
public:
    virtual ~RoadClient() = default;

    // A try of the road begins (a command or a tick). false refuses it
    // before anything goes on the line; the retry cycle is left as it is.
    virtual bool tryBegins(Road road) = 0;
    // The device path this try opens, looked up afresh for every try.
    virtual std::string portForTry() = 0;
    // The port did not open. true: the try goes on as one without answer
    // (the retry cycle is enabled); false: the road ends here, the retry
    // cycle stops.
    virtual bool openFailed(const OpenResult&) { return true; }
    // The identification reply was not accepted (nothing, short, wrong
    // check byte, not this family). The retry cycle is enabled.
    virtual void identificationMissing(const Bytes& /*reply*/) {}
    // An accepted identification; decides what follows.
    virtual NextStep identified(const Identification& id, Road road) = 0;
    // Whatever answered the read-out request (possibly nothing). true: the
    // read-out was taken, the retry cycle stops; false: it is enabled.
    virtual bool readoutReceived(const Bytes& /*reply*/) { return false; }
    // The answer to the configuration message. Acknowledged: the retry
    // cycle has stopped; otherwise it is enabled.
    virtual void writeAnswered(const Bytes& /*reply*/, bool /*acknowledged*/) {}
    // The retry cycle ran its ticks without success and has stopped.
    virtual void communicationFailing() {}
    // A try ended; the port is closed.
    virtual void tryEnded(Road) {}
};

class ExchangeEngine {
public:
    ExchangeEngine(Transport& transport, const Clock& clock, RoadClient& client,
                   int retryLimit = kRetryLimit);

    // ---- Events ----
    // A command: one try of the road now. A try that meets no usable answer
    // enables the retry cycle; a cycle already running keeps its rhythm and
    // its count. Not while busy().
    void start(Road road);
    // A tick of the retry cycle: a try of the road last started; when that
    // try has ended, the tick counts, and the last of them reports failing
    // communication. A tick while busy() runs when the try ends.
    void tick();
    // One request with a bounded read and no retry; the reply is dropped
    // (the hidden test messages). Not while busy().
    void sendUnanswered(const Bytes& request);
    // Bytes that arrived on the line, now or at `arrivedAt` (handed on
    // later): the read's pause bound runs from when they came.
    void received(const Bytes& bytes) { received(bytes, clock_.now()); }
    void received(const Bytes& bytes, Micros arrivedAt);
    // The time deadline() named has come (late calls are fine).
    void deadlinePassed();
    // The program is ending (a stop signal, its window closing): the try on
    // the line is given up without a word to the client, the port closed
    // and the retry cycle stopped. Nothing goes on the line any more.
    void abandon();

    // ---- State ----
    // When deadlinePassed is due; nothing while no read waits.
    std::optional<Micros> deadline() const;
    // When the read acts next if bytes arrive at these times (one a byte, in
    // order): the byte that ends it, or the deadline as those before it
    // move it. A pump that knows the arrivals ahead need not wake for each.
    std::optional<Micros> actsAt(const std::vector<Micros>& arrivals) const;
    // A try is on the line (between its write and the end of its last read).
    bool busy() const;
    bool retryCycleActive() const;
    int retryCount() const;
    // When the next tick is due, for drivers that pace the cycle themselves
    // (the window paces it with its own 250 ms timer).
    std::optional<Micros> nextTickAt() const;
    // Stops the retry cycle and clears its count.
    void stopRetryCycle();
    // What the last opening of the port met.
    const OpenResult& lastOpen() const;
    // The last complete reply read (for traces and diagnostics).
    const Bytes& lastReply() const;

private:
    enum class Phase {
        Idle,
        Identifying,  // waiting for the identification reply
        ReadingOut,   // waiting for the read-out
        Writing,      // waiting for the acknowledgement
        Unanswered,   // a test message: the reply is read and dropped
    };

    void runTry(bool fromTick);
    void sendAndRead(const Bytes& request, Phase phase);
    void completeRead();
    void identificationRead();
    void endTry();
    void enableRetryCycle();

    Transport& transport_;
    const Clock& clock_;
    RoadClient& client_;
    const int retryLimit_;

    Phase phase_ = Phase::Idle;
    Road road_ = Road::Load;  // of the try on the line, and of the ticks
    bool tryFromTick_ = false;
    bool tickWaiting_ = false;  // a tick arrived during a try

    // The reply being read and its bounds.
    Bytes reply_;
    Micros readEnd_ = 0;  // the total bound
    Micros deadline_ = 0;

    bool cycleActive_ = false;
    int retryCount_ = 0;
    Micros nextTick_ = 0;

    OpenResult lastOpen_;
    Bytes lastReply_;
};

}  // namespace ro400::exchange
