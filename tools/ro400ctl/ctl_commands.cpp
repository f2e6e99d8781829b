#include "tools/ro400ctl/ctl_commands.h"

#include <sstream>

#include "version/program_version.h"
#include "tools/ro400ctl/config_sources.h"
#include "tools/ro400ctl/json_report.h"
#include "tools/ro400ctl/option_scope.h"
#include "tools/ro400ctl/port_commands.h"
#include "tools/ro400ctl/port_hold.h"
#include "configfile/config_file.h"
#include "tools/ro400ctl/port_choice.h"
#include "tools/ro400ctl/problems_message.h"
#include "session/complete_check.h"
#include "tools/ro400ctl/station.h"
#include "tools/ro400ctl/stop_signals.h"
#include "tools/ro400ctl/supply_exchanges.h"
#include "tools/ro400ctl/verified_send.h"
#include "tools/ro400ctl/json_value.h"

namespace ro400::ctl {

namespace {

constexpr const char* kProgram = "ro400ctl";

Outcome runIdentify(SupplyExchanges& exchanges, std::ostream& out, json::Object& json)
{
    Identification id;
    const Outcome o = exchanges.identify(id);
    if (o.ok()) {
        out << identificationText(id);
        addIdentification(json, identificationFacts(id));
    }
    return o;
}

// With -o the file's text is left in fileText, written once the port is
// let go: a FIFO waiting for its reader holds no port.
Outcome runLoad(const CtlOptions& options, SupplyExchanges& exchanges, std::ostream& out,
                json::Object& json, std::string& fileText)
{
    LoadedConfig loaded;
    if (Outcome o = exchanges.load(loaded); !o.ok())
        return o;
    addIdentification(json, identificationFacts(loaded.id));
    const ConfigView view = viewFromLoad(loaded);
    json["fields"] = fieldsJson(view);
    // Saving runs the complete check, as the window's Save does.
    const auto verdicts =
        session::completeCheck(view.config, exchanges.voltageSystem(), loaded.state.lineMonitor);
    if (!session::passes(verdicts))
        return Outcome::failure(
            kExitRefused, "the supply holds a configuration that cannot be saved: "
                              + problemsMessage(view.config, verdicts, exchanges.voltageSystem())
                              + "; no file written");
    const std::string text = configFileText(encodeConfigLines(view.config));
    json["config_file"] = jsonText(text);
    json["file"] = options.output.empty() ? json::Value() : jsonText(options.output);
    if (options.output.empty())
        out << text << std::flush;
    else
        fileText = text;
    return Outcome::success();
}

Outcome runSend(const CtlOptions& options, const ConfigView& file, SupplyExchanges& exchanges,
                std::ostream& out)
{
    SendResult result;
    if (Outcome o = sendAndVerify(file, exchanges, options.verify, result); !o.ok())
        return o;
    out << (options.verify ? "configuration written and verified\n"
                           : "configuration written (not verified)\n");
    return Outcome::success();
}

// readRight: the last file when read already (before the port was taken).
Outcome runDiff(const CtlOptions& options, SupplyExchanges* exchanges, const ConfigView* readRight,
                std::ostream& out, json::Object& json)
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
    const std::string& rightName = options.files.back();
    ConfigView right;
    if (readRight)
        right = *readRight;
    else if (Outcome o = readConfigView(rightName, right); !o.ok())
        return o;
    const auto differences = differingFields(left, right);
    json["left"] = jsonText(leftName);
    json["right"] = jsonText(rightName);
    json::Array list;
    for (const FieldDifference& d : differences)
        list.append(json::Object{{"field", fieldKey(d.name)},
                                {"label", jsonText(d.name)},
                                {"left", jsonTextOrNull(d.left)},
                                {"right", jsonTextOrNull(d.right)}});
    json["differences"] = list;
    json["same"] = differences.empty();
    if (differences.empty()) {
        out << "no differences\n";
        return Outcome::success();
    }
    out << differencesText(differences, leftName, rightName);
    return {kExitRefused, {}};
}

Outcome runOnPort(const CtlOptions& options, const ConfigView& file, Trace& trace,
                  std::ostream& out, std::ostream& err, json::Object& json, std::string& fileText);

// Runs the command; text results go to out, the JSON fields into json,
// notes (waiting for a held port) to err.
Outcome runCommand(const CtlOptions& options, Trace& trace, std::ostream& out, std::ostream& err,
                   json::Object& json)
{
    switch (options.command) {
    case Command::Ports: return runPorts(numberedPorts(options), out, json);
    case Command::Scan: return runScan(numberedPorts(options), trace, out, json);
    case Command::None: return {kExitUsage, "no command given"};
    default: break;
    }
    // Files are read before the port is taken: a FIFO waiting for its
    // writer holds no port, and a wrong file costs no wait for one.
    ConfigView file;
    if (options.command == Command::Send)
        if (Outcome o = checkFileForSend(options.files.front(), options.voltageSystem, file); !o.ok())
            return o;
    if (options.command == Command::Diff && options.port.empty())
        return runDiff(options, nullptr, nullptr, out, json);
    if (options.command == Command::Diff)
        if (Outcome o = readConfigView(options.files.back(), file); !o.ok())
            return o;

    std::string fileText;
    Outcome outcome = runOnPort(options, file, trace, out, err, json, fileText);
    if (outcome.ok() && !fileText.empty())
        outcome = writeConfigFile(options.output, fileText);
    return outcome;
}

// The commands that talk to a supply, holding its port from the first
// exchange to the last.
Outcome runOnPort(const CtlOptions& options, const ConfigView& file, Trace& trace,
                  std::ostream& out, std::ostream& err, json::Object& json, std::string& fileText)
{
    std::string device;
    if (Outcome o = portDevice(options, options.port, device); !o.ok())
        return o;
    json["port"] = jsonText(device);
    // The lock file stays ours from the first exchange to the last; the
    // openings in between leave it alone.
    PortLock commandLock;
    if (Outcome o = holdPort(device, options.waitSeconds, stopSignalled(), err, commandLock);
        !o.ok())
        return o;
    SupplyLine line(device, trace);
    line.port().setLockHeldByCaller(commandLock.held());
    SupplyExchanges exchanges(line, trace, options.voltageSystem, options.retries);
    exchanges.abandonWhen(&stopSignalled());
    switch (options.command) {
    case Command::Identify: return runIdentify(exchanges, out, json);
    case Command::Load: return runLoad(options, exchanges, out, json, fileText);
    case Command::Send: return runSend(options, file, exchanges, out);
    case Command::Diff: return runDiff(options, &exchanges, &file, out, json);
    default: break;
    }
    return {kExitUsage, "no command given"};
}

}  // namespace

std::string identificationText(const Identification& id)
{
    const IdentificationFacts facts = identificationFacts(id);
    return "model: "
           + (facts.model.empty() ? std::string("not recognised (no current rating)") : facts.model)
           + "\nline monitor: " + (facts.lineMonitor ? "integrated" : "not integrated")
           + "\noutput: " + facts.output + "\nmains system: " + facts.mainsSystemText + "\n";
}

std::string versionText(const std::string& program)
{
    return program + " " + std::string(kProgramVersion) + "\n";
}

int runCtl(const CtlOptions& options, std::ostream& out, std::ostream& err)
{
    if (options.showVersion) {
        out << versionText(kProgram);
        return kExitOk;
    }
    Trace trace(options.trace ? &err : nullptr);
    json::Object json;
    // With --json the text results are not printed: the object says it all.
    std::ostringstream unused;
    Outcome outcome = options.command == Command::Station
                          ? runStation(options, out, err, stopSignalled())
                          : runCommand(options, trace, options.json ? unused : out, err, json);
    // A station ends between units and reports them (stopped before its
    // first unit, it ends as the others do); the other commands end as the
    // signal asks, once the port is closed and its lock removed.
    // Output into a closed pipe is an output error; nothing more is said
    // where it went (standard output's own error is told by the caller).
    if (outputClosed())
        outcome = {kExitUsage, outcome.status == kExitStopped ? std::string() : outcome.message};
    else if (stopSignal() != 0
             && (options.command != Command::Station || outcome.status == kExitStopped))
        outcome = {kExitStopped + stopSignal(), "stopped by " + stopSignalName(stopSignal())};
    if (options.json)
        printJsonReport(out, json, commandName(options.command), outcome);
    if (!outcome.message.empty())
        err << kProgram << ": " << outcome.message << (outcome.message.back() == '\n' ? "" : "\n");
    return outcome.status;
}

}  // namespace ro400::ctl
