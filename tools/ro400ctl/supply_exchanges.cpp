/*
 * Runs ro400ctl's identify, load and send commands, each as a Road handed to a fresh exchange
 * engine. The Road turns each engine callback (open failure, missing identification, read-out,
 * write answer) into an Attempt, and the command's lambdas decide what follows an identification
 * and what a read-out is worth. run drives the engine on the line until the road is over, a stop
 * is signalled or the engine ends, then closes the line. The quiet-line flag and the voltage
 * system are shared across commands; load and send replace the system with the identified one, so
 * later commands use it.
 */
#include "tools/ro400ctl/supply_exchanges.h"

#include <atomic>
#include <functional>

#include "device/readout.h"
#include "device/write_message.h"
#include "exchange/clock.h"
#include "session/complete_check.h"
#include "tools/ro400ctl/port_choice.h"
#include "tools/ro400ctl/problems_message.h"

namespace ro400::ctl {

namespace {

// Singular only for one: byteCount(1) is "1 byte", byteCount(7) is "7 bytes".
std::string byteCount(std::size_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

}  // namespace

// Maps the fault found by identificationFault to a message; NotRo400, and any fault value the
// switch does not list, fall through to the generic message after the switch.
std::optional<std::string> identificationProblem(const Bytes& reply)
{
    const std::optional<IdentificationFault> fault = identificationFault(reply);
    if (!fault)
        return std::nullopt;
    switch (*fault) {
    case IdentificationFault::NoReply:
        return "no answer from the supply: check the cable, that the supply is switched on, and "
               "the port";
    case IdentificationFault::Short:
        return "incomplete identification answer (" + byteCount(reply.size()) + ")";
    case IdentificationFault::WrongCheck:
        return "wrong check byte in the identification answer: the line is disturbed";
    case IdentificationFault::NotRo400: break;
    }
    return "the device on the port did not answer as an RO400 supply";
}

// One of ro400ctl's roads on the engine: what each try met, as the outcome
// ro400ctl reports, and the trace's notes between tries. What follows an
// identification and what a read-out is worth are the command's.
class SupplyExchanges::Road final : public exchange::RoadClient {
public:
    using Identified = std::function<exchange::NextStep(const Identification&, Attempt&)>;
    using ReadOut = std::function<Attempt(const Bytes&)>;

    // fellQuiet refers to the owner's flag, so every road of one SupplyExchanges adds to a single
    // record; readOut may stay empty, and of the shown commands only load passes one.
    Road(SupplyLine& line, Trace& trace, int retries, bool& fellQuiet, Identified identified,
         ReadOut readOut = {})
        : line_(line), trace_(trace), retries_(retries), fellQuiet_(fellQuiet),
          identified_(std::move(identified)), readOut_(std::move(readOut))
    {
    }

    const Outcome& outcome() const { return attempt_.outcome; }
    // Set when no further try may help; the driver ends between tries.
    const std::atomic<bool>& over() const { return over_; }

    bool tryBegins(exchange::Road) override
    {
        // Each try starts as a success, so a try that meets no failure callback ends as done;
        // tries_ feeds the retry notes.
        ++tries_;
        attempt_ = Attempt::done();
        openFailed_ = false;
        return true;
    }
    std::string portForTry() override { return line_.devicePath(); }
    bool openFailed(const exchange::OpenResult& result) override
    {
        openFailed_ = true;
        // A missing port or missing hardware counts as the quiet line of an unplugged supply; once
        // set, the flag stays set.
        fellQuiet_ = fellQuiet_ || result.trouble == exchange::OpenTrouble::Missing
                     || result.trouble == exchange::OpenTrouble::NoHardware;
        const std::string message = portTroubleMessage(result, line_.devicePath());
        // Another program may let go of the port; the other troubles stay.
        if (result.trouble == exchange::OpenTrouble::Held
            || result.trouble == exchange::OpenTrouble::Other) {
            attempt_ = Attempt::again(kExitNoAnswer, message);
            return true;
        }
        // Any other trouble gives a stop Attempt, so tryEnded ends the road after this try.
        attempt_ = Attempt::stop(kExitNoAnswer, message);
        return false;
    }
    void identificationMissing(const Bytes& reply) override
    {
        // After a failed open the empty reply is not silence of the line, and the open failure's
        // message is kept, so neither is touched.
        fellQuiet_ = fellQuiet_ || (!openFailed_ && reply.empty());
        if (!openFailed_)
            attempt_ = Attempt::again(
                kExitNoAnswer, identificationProblem(reply).value_or("no answer from the supply"));
    }
    exchange::NextStep identified(const Identification& id, exchange::Road) override
    {
        return identified_(id, attempt_);
    }
    bool readoutReceived(const Bytes& reply) override
    {
        fellQuiet_ = fellQuiet_ || reply.empty();
        // The command's readOut judges the reply; true is returned only when that Attempt
        // succeeded.
        attempt_ = readOut_(reply);
        return attempt_.outcome.ok();
    }
    void writeAnswered(const Bytes& reply, bool acknowledged) override
    {
        fellQuiet_ = fellQuiet_ || reply.empty();
        // Only the first byte of a refusing reply is shown: a reply starting 15 reads "answer 15
        // instead of 01".
        if (acknowledged)
            attempt_ = Attempt::done();
        else if (reply.empty())
            attempt_ =
                Attempt::again(kExitNoAnswer, "the supply did not acknowledge the configuration");
        else
            attempt_ =
                Attempt::again(kExitRefused, "the supply refused the configuration (answer "
                                                 + hexText(Bytes(reply.begin(), reply.begin() + 1))
                                                 + " instead of 01)");
    }
    void tryEnded(exchange::Road) override
    {
        // The engine ends its cycle by itself after `retries` ticks; a cycle
        // of none (the tests' setting) ends with the first try.
        if (!attempt_.retry || tries_ > retries_) {
            over_ = true;
            return;
        }
        trace_.note(attempt_.outcome.message);
        trace_.note("retry " + std::to_string(tries_) + " of " + std::to_string(retries_) + " in "
                    + std::to_string(kRetryIntervalMs) + " ms");
    }

private:
    SupplyLine& line_;
    Trace& trace_;
    const int retries_;
    bool& fellQuiet_;
    Identified identified_;
    ReadOut readOut_;
    Attempt attempt_;
    int tries_ = 0;
    bool openFailed_ = false;
    std::atomic<bool> over_{false};
};

SupplyExchanges::SupplyExchanges(SupplyLine& line, Trace& trace, int voltageSystem, int retries)
    : line_(line), trace_(trace), voltageSystem_(voltageSystem), retries_(retries)
{
}

Outcome SupplyExchanges::run(exchange::Road kind, Road& road)
{
    // Checked before any engine exists and again after the driver returns, so a stop reports
    // kExitStopped whatever the last try met.
    const auto stopped = [this] { return interrupt_ && interrupt_->load(); };
    const Outcome stop{kExitStopped, "stopped"};
    if (stopped())
        return stop;
    // A fresh engine for every command: its cycle starts with a clear count.
    const exchange::SteadyClock clock;
    exchange::ExchangeEngine engine(line_, clock, road, retries_);
    // The line traces the replies this engine reads until it is detached below.
    line_.traceRepliesOf(&engine);
    engine.start(kind);
    LineDriver driver = lineDriver(line_, line_.port(), clock);
    driver.abandonWhen(interrupt_);
    driver.run(engine, &road.over());
    // Closed before the engine is detached: closing traces the reply still owed to the last
    // request, which is taken from the engine.
    line_.close();
    line_.traceRepliesOf(nullptr);
    return stopped() ? stop : road.outcome();
}

Outcome SupplyExchanges::identify(Identification& id)
{
    // The identification is only copied out; done ends the road without a read-out.
    Road road(line_, trace_, retries_, fellQuiet_, [&](const Identification& got, Attempt&) {
        id = got;
        return exchange::NextStep::done();
    });
    return run(exchange::Road::Identify, road);
}

Outcome SupplyExchanges::load(LoadedConfig& loaded)
{
    Road road(
        line_, trace_, retries_, fellQuiet_,
        [&](const Identification& id, Attempt&) {
            loaded.id = id;
            // The identified state replaces the system the read-out is decoded with, and it stays
            // for later commands.
            loaded.state = session::identificationEffect(id, voltageSystem_, false, true);
            voltageSystem_ = loaded.state.voltageSystem;
            return exchange::NextStep::readOut();
        },
        [&](const Bytes& reply) {
            // Empty, short and badly checked read-outs all ask for another try with kExitNoAnswer.
            if (reply.empty())
                return Attempt::again(kExitNoAnswer, "the supply did not send its configuration");
            if (!isReadoutReply(reply))
                return Attempt::again(kExitNoAnswer, "incomplete configuration read-out ("
                                                         + byteCount(reply.size()) + ")");
            const auto readout = decodeReadout(reply, loaded.state.lineMonitor, voltageSystem_);
            if (!readout)
                return Attempt::again(kExitNoAnswer,
                                      "wrong check byte in the configuration read-out: the line "
                                      "is disturbed");
            loaded.readout = *readout;
            return Attempt::done();
        });
    return run(exchange::Road::Load, road);
}

Outcome SupplyExchanges::send(const ConfigSnapshot& config,
                              session::IdentificationEffect& identified)
{
    Road road(line_, trace_, retries_, fellQuiet_, [&](const Identification& id, Attempt& attempt) {
        identified = session::identificationEffect(id, voltageSystem_, true, false);
        // before keeps the system the file was checked for, which the refusal message names.
        const int before = voltageSystem_;
        voltageSystem_ = identified.voltageSystem;
        // A refused identification stops without retry, and nothing is written.
        if (identified.refused) {
            attempt = Attempt::stop(
                kExitRefused,
                "wrong mains system: the supply reports a " + std::to_string(id.reportedSystem)
                    + " V system, the file's input-voltage limits were checked for "
                    + std::to_string(before) + " V (nothing was written; give --system "
                    + std::to_string(id.reportedSystem) + " for a file made for that system)");
            return exchange::NextStep::refuse();
        }
        // The identified line monitor and mains system decide the limit checks.
        const auto verdicts =
            session::completeCheck(config, voltageSystem_, identified.lineMonitor);
        // Limits that fail for the identified supply also stop without retry, with kExitUsage.
        if (!session::passes(verdicts)) {
            attempt =
                Attempt::stop(kExitUsage, problemsMessage(config, verdicts, voltageSystem_)
                                              + " (for the connected supply; nothing was written)");
            return exchange::NextStep::refuse();
        }
        const WriteMessage message =
            encodeWriteMessage(config, voltageSystem_, identified.lineMonitor);
        // The encoded message becomes the bytes the engine writes; writeAnswered then judges the
        // answer.
        return exchange::NextStep::write(Bytes(message.begin(), message.end()));
    });
    return run(exchange::Road::Send, road);
}

}  // namespace ro400::ctl
