#pragma once
// The exchanges ro400ctl has with a supply, on the exchange engine and its
// retry cycle, as the window has them: a try without usable answer is
// repeated up to 15 times, 250 ms apart, before it fails.

#include <atomic>
#include <optional>
#include <string>

#include "device/identification.h"
#include "exchange/exchange_engine.h"
#include "device/readout.h"
#include "session/identification_effect.h"
#include "tools/ro400ctl/exit_status.h"
#include "params/config_snapshot.h"
#include "tools/ro400ctl/supply_line.h"

namespace ro400::ctl {

inline constexpr int kRetries = exchange::kRetryLimit;
inline constexpr int kRetryIntervalMs = exchange::kRetryInterval / exchange::kMillisecond;

// One try: its outcome, and whether trying again may help.
struct Attempt {
    Outcome outcome;
    bool retry = false;

    static Attempt done() { return {}; }
    static Attempt again(int status, std::string message)
    {
        return {{status, std::move(message)}, true};
    }
    static Attempt stop(int status, std::string message)
    {
        return {{status, std::move(message)}, false};
    }
};

struct LoadedConfig {
    Identification id;
    session::IdentificationEffect state;
    Readout readout;
};

class SupplyExchanges {
public:
    // voltageSystem: the window's value before the first identification.
    SupplyExchanges(SupplyLine& line, Trace& trace, int voltageSystem = 400,
                    int retries = kRetries);

    Outcome identify(Identification& id);
    Outcome load(LoadedConfig& loaded);
    // Writes the configuration taken from a file, after the identification
    // and the complete check for the identified supply; identified tells the
    // supply's state.
    Outcome send(const ConfigSnapshot& config, session::IdentificationEffect& identified);

    int voltageSystem() const { return voltageSystem_; }
    // A try met a line on which nothing answered at all (no byte, or the
    // port gone): a supply unplugged, unlike a disturbed answer.
    bool lineFellQuiet() const { return fellQuiet_; }

    // A stop signal: the exchange on the line is given up within its bounds
    // and none starts after it; the command reports it (kExitStopped).
    void abandonWhen(const std::atomic<bool>* interrupt) { interrupt_ = interrupt; }

private:
    class Road;
    // Runs the road on the engine until it succeeds, stops or its retry
    // cycle ends; the outcome of its last try.
    Outcome run(exchange::Road kind, Road& road);

    SupplyLine& line_;
    Trace& trace_;
    int voltageSystem_;
    int retries_;
    bool fellQuiet_ = false;
    const std::atomic<bool>* interrupt_ = nullptr;
};

// Why an identification reply is not taken, in the order the reply is
// tested; no value when it is taken.
std::optional<std::string> identificationProblem(const Bytes& reply);

}  // namespace ro400::ctl
