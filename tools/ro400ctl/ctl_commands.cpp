#include "tools/ro400ctl/ctl_commands.h"

#include <QJsonArray>
#include <sstream>

#include "version/program_version.h"
#include "tools/ro400ctl/config_sources.h"
#include "tools/ro400ctl/json_report.h"
#include "tools/ro400ctl/option_scope.h"
#include "tools/ro400ctl/port_commands.h"
#include "configfile/config_file.h"
#include "tools/ro400ctl/port_choice.h"
#include "tools/ro400ctl/problems_message.h"
#include "session/complete_check.h"
#include "tools/ro400ctl/station.h"
#include "tools/ro400ctl/stop_signals.h"
#include "tools/ro400ctl/supply_exchanges.h"
#include "tools/ro400ctl/verified_send.h"

namespace ro400::ctl {

namespace {

constexpr const char* kProgram = "ro400ctl";

Outcome runIdentify(SupplyExchanges& exchanges, std::ostream& out, QJsonObject& json)
{
    Identification id;
    const Outcome o = exchanges.identify(id);
    if (o.ok()) {
        out << identificationText(id);
        addIdentification(json, identificationFacts(id));
    }
    return o;
}

Outcome runLoad(const CtlOptions& options, SupplyExchanges& exchanges, std::ostream& out,
                QJsonObject& json)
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
    json["file"] = options.output.empty() ? QJsonValue::Null : jsonText(options.output);
    if (options.output.empty()) {
        out << text << std::flush;
        return Outcome::success();
    }
    return writeConfigFile(options.output, text);
}

Outcome runSend(const CtlOptions& options, SupplyExchanges& exchanges, std::ostream& out)
{
    ConfigView file;
    if (Outcome o = checkFileForSend(options.files.front(), options.voltageSystem, file); !o.ok())
        return o;
    SendResult result;
    if (Outcome o = sendAndVerify(file, exchanges, options.verify, result); !o.ok())
        return o;
    out << (options.verify ? "configuration written and verified\n"
                           : "configuration written (not verified)\n");
    return Outcome::success();
}

Outcome runDiff(const CtlOptions& options, SupplyExchanges* exchanges, std::ostream& out,
                QJsonObject& json)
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
    json["left"] = jsonText(leftName);
    json["right"] = jsonText(rightName);
    QJsonArray list;
    for (const FieldDifference& d : differences)
        list.append(QJsonObject{{"field", fieldKey(d.name)},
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

// Runs the command; text results go to out, the JSON fields into json.
Outcome runCommand(const CtlOptions& options, Trace& trace, std::ostream& out, QJsonObject& json)
{
    switch (options.command) {
    case Command::Ports: return runPorts(numberedPorts(options), out, json);
    case Command::Scan: return runScan(numberedPorts(options), trace, out, json);
    case Command::None: return {kExitUsage, "no command given"};
    default: break;
    }
    if (options.command == Command::Diff && options.port.empty())
        return runDiff(options, nullptr, out, json);

    std::string device;
    if (Outcome o = portDevice(options, options.port, device); !o.ok())
        return o;
    json["port"] = jsonText(device);
    SupplyLine line(device, trace);
    SupplyExchanges exchanges(line, trace, options.voltageSystem, options.retries);
    switch (options.command) {
    case Command::Identify: return runIdentify(exchanges, out, json);
    case Command::Load: return runLoad(options, exchanges, out, json);
    case Command::Send: return runSend(options, exchanges, out);
    case Command::Diff: return runDiff(options, &exchanges, out, json);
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
    QJsonObject json;
    // With --json the text results are not printed: the object says it all.
    std::ostringstream unused;
    const Outcome outcome = options.command == Command::Station
                                ? runStation(options, out, err, stopSignalled())
                                : runCommand(options, trace, options.json ? unused : out, json);
    if (options.json)
        printJsonReport(out, json, commandName(options.command), outcome);
    if (!outcome.message.empty())
        err << kProgram << ": " << outcome.message << (outcome.message.back() == '\n' ? "" : "\n");
    return outcome.status;
}

}  // namespace ro400::ctl
