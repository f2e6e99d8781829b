#include "tools/ro400ctl/ctl_commands.h"

#include "tools/ro400ctl/config_sources.h"
#include "main/config_file.h"
#include "tools/ro400ctl/port_choice.h"
#include "tools/ro400ctl/problems_message.h"
#include "session/complete_check.h"
#include "tools/ro400ctl/supply_exchanges.h"

namespace ro400::ctl {

namespace {

constexpr const char* kProgram = "ro400ctl";

std::string identificationFlags(const Identification& id)
{
    return id.adjustable ? "adjustable" : "fixed";
}

Outcome runIdentify(SupplyExchanges& exchanges, std::ostream& out)
{
    Identification id;
    const Outcome o = exchanges.identify(id);
    if (o.ok())
        out << identificationText(id);
    return o;
}

Outcome runLoad(const CtlOptions& options, SupplyExchanges& exchanges, std::ostream& out)
{
    LoadedConfig loaded;
    if (Outcome o = exchanges.load(loaded); !o.ok())
        return o;
    const ConfigView view = viewFromLoad(loaded);
    // Saving runs the complete check, as the window's Save does.
    const auto verdicts =
        session::completeCheck(view.config, exchanges.voltageSystem(), loaded.state.lineMonitor);
    if (!session::passes(verdicts))
        return Outcome::failure(kExitRefused, "the supply holds a configuration that cannot be saved: "
                                                  + problemsMessage(view.config, verdicts, exchanges.voltageSystem())
                                                  + "; no file written");
    const std::string text = configFileText(encodeConfigLines(view.config));
    if (options.output.empty()) {
        out << text << std::flush;
        return Outcome::success();
    }
    return writeConfigFile(options.output, text);
}

Outcome runSend(const CtlOptions& options, SupplyExchanges& exchanges, std::ostream& out)
{
    ConfigView file;
    const std::string& path = options.files.front();
    if (Outcome o = readConfigView(path, file); !o.ok())
        return o;
    // The first complete check goes by the state before the identification;
    // nothing is sent when it fails.
    if (const auto verdicts = session::completeCheck(file.config, options.voltageSystem,
                                                     file.config.lineMonitorPresent);
        !session::passes(verdicts))
        return Outcome::failure(kExitUsage, path + ": " + problemsMessage(file.config, verdicts, options.voltageSystem)
                                                + "; nothing was sent");

    session::IdentificationEffect identified;
    if (Outcome o = exchanges.send(file.config, identified); !o.ok())
        return o;
    if (!options.verify) {
        out << "configuration written (not verified)\n";
        return Outcome::success();
    }

    LoadedConfig loaded;
    if (Outcome o = exchanges.load(loaded); !o.ok()) {
        o.message = "configuration written, but reading it back failed: " + o.message;
        return o;
    }
    const ConfigView actual = viewFromLoad(loaded);
    // What was sent, as the identified supply holds it: only what the
    // read-out carries can be compared.
    ConfigView expected = file;
    expected.config.lineMonitorPresent = identified.lineMonitor;
    expected.config.outputFixed = identified.outputFixed;
    expected.hasLimits = actual.hasLimits;
    expected.hasSetPoint = actual.hasSetPoint;
    const auto differences = differingFields(expected, actual);
    if (!differences.empty())
        return Outcome::failure(kExitRefused, "verification failed, the supply holds other values "
                                              "than were sent: "
                                                  + differencesText(differences, "sent", "read back"));
    out << "configuration written and verified\n";
    return Outcome::success();
}

Outcome runDiff(const CtlOptions& options, SupplyExchanges* exchanges, std::ostream& out)
{
    ConfigView left;
    std::string leftName;
    if (exchanges) {
        LoadedConfig loaded;
        if (Outcome o = exchanges->load(loaded); !o.ok())
            return o;
        left = viewFromLoad(loaded);
        leftName = "supply";
    } else {
        leftName = options.files[0];
        if (Outcome o = readConfigView(leftName, left); !o.ok())
            return o;
    }
    ConfigView right;
    const std::string& rightName = options.files.back();
    if (Outcome o = readConfigView(rightName, right); !o.ok())
        return o;
    const auto differences = differingFields(left, right);
    if (differences.empty()) {
        out << "no differences\n";
        return Outcome::success();
    }
    out << differencesText(differences, leftName, rightName);
    return {kExitRefused, {}};
}

}  // namespace

std::string identificationText(const Identification& id)
{
    const std::string model = modelDesignation(id);
    std::string system;
    if (id.adjustable)
        system = "not used (adjustable output; limits refer to 445 V)";
    else if (id.systemReported)
        system = std::to_string(id.reportedSystem) + " V";
    else
        system = "not reported";
    return "model: " + (model.empty() ? std::string("not recognised (no current rating)") : model)
           + "\nline monitor: " + (id.lineMonitor ? "integrated" : "not integrated")
           + "\noutput: " + identificationFlags(id) + "\nmains system: " + system + "\n";
}

int runCtl(const CtlOptions& options, std::ostream& out, std::ostream& err)
{
    Trace trace(options.trace ? &err : nullptr);
    Outcome outcome;
    if (options.command == Command::Diff && options.port.empty()) {
        outcome = runDiff(options, nullptr, out);
    } else {
        const auto device = resolvePort(options.port, options.ports);
        if (!device) {
            err << kProgram << ": --port " << options.port << ": COM numbers go from 1 to 20\n";
            return kExitUsage;
        }
        SupplyLine line(*device, trace);
        SupplyExchanges exchanges(line, trace, options.voltageSystem, options.retries);
        switch (options.command) {
        case Command::Identify: outcome = runIdentify(exchanges, out); break;
        case Command::Load: outcome = runLoad(options, exchanges, out); break;
        case Command::Send: outcome = runSend(options, exchanges, out); break;
        case Command::Diff: outcome = runDiff(options, &exchanges, out); break;
        case Command::None: outcome = {kExitUsage, "no command given"}; break;
        }
    }
    if (!outcome.message.empty())
        err << kProgram << ": " << outcome.message << (outcome.message.back() == '\n' ? "" : "\n");
    return outcome.status;
}

}  // namespace ro400::ctl
