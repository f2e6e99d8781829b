#include "tools/ro400ctl/supply_exchanges.h"

#include <chrono>
#include <thread>

#include "tools/ro400ctl/problems_message.h"
#include "session/complete_check.h"
#include "device/write_message.h"
#include "tools/ro400ctl/port_choice.h"

namespace ro400::ctl {

namespace {

std::string byteCount(std::size_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

}  // namespace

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

SupplyExchanges::SupplyExchanges(SupplyLine& line, Trace& trace, int voltageSystem, int retries)
    : line_(line), trace_(trace), voltageSystem_(voltageSystem), retries_(retries)
{
}

Outcome SupplyExchanges::withRetries(const std::function<Attempt()>& attempt)
{
    for (int retry = 0;; ++retry) {
        const Attempt a = attempt();
        line_.close();
        if (!a.retry || retry == retries_)
            return a.outcome;
        trace_.note(a.outcome.message);
        trace_.note("retry " + std::to_string(retry + 1) + " of " + std::to_string(retries_)
                    + " in " + std::to_string(kRetryIntervalMs) + " ms");
        std::this_thread::sleep_for(std::chrono::milliseconds(kRetryIntervalMs));
    }
}

Attempt SupplyExchanges::openAndIdentify(Identification& id)
{
    if (!line_.open()) {
        const PortTrouble trouble = diagnosePort(line_.devicePath());
        const std::string message = portTroubleMessage(trouble, line_.devicePath());
        // Another program may let go of the port; the other troubles stay.
        if (trouble == PortTrouble::Held)
            return Attempt::again(kExitNoAnswer, message);
        return Attempt::stop(kExitNoAnswer, message);
    }
    const Bytes reply = line_.exchange(kIdentificationRequest);
    if (const auto problem = identificationProblem(reply))
        return Attempt::again(kExitNoAnswer, *problem);
    id = *decodeIdentification(reply);
    return Attempt::done();
}

Outcome SupplyExchanges::identify(Identification& id)
{
    return withRetries([&] { return openAndIdentify(id); });
}

Outcome SupplyExchanges::load(LoadedConfig& loaded)
{
    return withRetries([&] {
        Attempt a = openAndIdentify(loaded.id);
        if (!a.outcome.ok())
            return a;
        loaded.state = session::identificationEffect(loaded.id, voltageSystem_, false, true);
        voltageSystem_ = loaded.state.voltageSystem;
        const Bytes reply = line_.exchange(kReadoutRequest);
        line_.close();
        if (reply.empty())
            return Attempt::again(kExitNoAnswer, "the supply did not send its configuration");
        if (!isReadoutReply(reply))
            return Attempt::again(kExitNoAnswer, "incomplete configuration read-out ("
                                                     + byteCount(reply.size()) + ")");
        const auto readout = decodeReadout(reply, loaded.state.lineMonitor, voltageSystem_);
        if (!readout)
            return Attempt::again(kExitNoAnswer,
                                  "wrong check byte in the configuration read-out: the line is "
                                  "disturbed");
        loaded.readout = *readout;
        return Attempt::done();
    });
}

Outcome SupplyExchanges::send(const ConfigSnapshot& config,
                              session::IdentificationEffect& identified)
{
    return withRetries([&] {
        Identification id;
        Attempt a = openAndIdentify(id);
        if (!a.outcome.ok())
            return a;
        identified = session::identificationEffect(id, voltageSystem_, true, false);
        const int before = voltageSystem_;
        voltageSystem_ = identified.voltageSystem;
        if (identified.refused)
            return Attempt::stop(
                kExitRefused,
                "wrong mains system: the supply reports a " + std::to_string(id.reportedSystem)
                    + " V system, the file's input-voltage limits were checked for "
                    + std::to_string(before) + " V (nothing was written; give --system "
                    + std::to_string(id.reportedSystem) + " for a file made for that system)");
        // The identified line monitor and mains system decide the limit checks.
        const auto verdicts =
            session::completeCheck(config, voltageSystem_, identified.lineMonitor);
        if (!session::passes(verdicts))
            return Attempt::stop(kExitUsage,
                                 problemsMessage(config, verdicts, voltageSystem_)
                                     + " (for the connected supply; nothing was written)");
        const WriteMessage message =
            encodeWriteMessage(config, voltageSystem_, identified.lineMonitor);
        const Bytes reply = line_.exchange(Bytes(message.begin(), message.end()));
        if (reply.empty())
            return Attempt::again(kExitNoAnswer,
                                  "the supply did not acknowledge the configuration");
        if (!isWriteAcknowledged(reply))
            return Attempt::again(kExitRefused,
                                  "the supply refused the configuration (answer "
                                      + hexText(Bytes(reply.begin(), reply.begin() + 1))
                                      + " instead of 01)");
        return Attempt::done();
    });
}

}  // namespace ro400::ctl
