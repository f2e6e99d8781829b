#include "tools/ro400ctl/verified_send.h"

#include "session/complete_check.h"
#include "tools/ro400ctl/config_sources.h"
#include "tools/ro400ctl/problems_message.h"

namespace ro400::ctl {

namespace {

// A file for an adjustable-output supply is checked against its 445 V
// limits only when told: say so where that alone would let it pass.
std::string systemHint(const ConfigView& file, int voltageSystem)
{
    constexpr int kAdjustableSystem = 445;
    if (voltageSystem == kAdjustableSystem || file.config.outputFixed
        || !session::passes(session::completeCheck(file.config, kAdjustableSystem,
                                                   file.config.lineMonitorPresent)))
        return {};
    return " (the file is for an adjustable-output supply: give --system 445)";
}

}  // namespace

Outcome checkFileForSend(const std::string& path, int voltageSystem, ConfigView& file)
{
    if (Outcome o = readConfigView(path, file); !o.ok())
        return o;
    // The first complete check goes by the state before the identification;
    // nothing is sent when it fails.
    if (const auto verdicts =
            session::completeCheck(file.config, voltageSystem, file.config.lineMonitorPresent);
        !session::passes(verdicts))
        return Outcome::failure(kExitUsage,
                                path + ": " + problemsMessage(file.config, verdicts, voltageSystem)
                                    + "; nothing was sent" + systemHint(file, voltageSystem));
    return Outcome::success();
}

Outcome sendAndVerify(const ConfigView& file, SupplyExchanges& exchanges, bool verify,
                      SendResult& result)
{
    if (Outcome o = exchanges.send(file.config, result.identified); !o.ok() || !verify)
        return o;

    LoadedConfig loaded;
    if (Outcome o = exchanges.load(loaded); !o.ok()) {
        o.message = "configuration written, but reading it back failed: " + o.message;
        return o;
    }
    result.readBack = loaded;
    const ConfigView actual = viewFromLoad(loaded);
    // What was sent, as the identified supply holds it: only what the
    // read-out carries can be compared.
    ConfigView expected = file;
    expected.config.lineMonitorPresent = result.identified.lineMonitor;
    expected.config.outputFixed = result.identified.outputFixed;
    expected.hasLimits = actual.hasLimits;
    expected.hasSetPoint = actual.hasSetPoint;
    result.differences = differingFields(expected, actual);
    if (!result.differences.empty())
        return Outcome::failure(kExitRefused,
                                "verification failed, the supply holds other values "
                                "than were sent: "
                                    + differencesText(result.differences, "sent", "read back"));
    return Outcome::success();
}

}  // namespace ro400::ctl
