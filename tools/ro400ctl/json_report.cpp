/*
 * Builds the pieces of a --json report: identification facts as text and as JSON members,
 * configuration fields by key, and the final object with command, ok, status and error added
 * before it is written indented.
 */
#include "tools/ro400ctl/json_report.h"

#include <algorithm>

namespace ro400::ctl {

IdentificationFacts identificationFacts(const Identification& id)
{
    IdentificationFacts facts;
    facts.model = modelDesignation(id);
    facts.lineMonitor = id.lineMonitor;
    facts.output = id.adjustable ? "adjustable" : "fixed";
    // An adjustable output leaves mainsSystem empty, so addIdentification writes null for
    // mains_system; a fixed supply reporting 500 gives 500 and "500 V".
    if (id.adjustable) {
        facts.mainsSystemText = "not used (adjustable output; limits refer to 445 V)";
    } else if (id.systemReported) {
        facts.mainsSystem = id.reportedSystem;
        facts.mainsSystemText = std::to_string(id.reportedSystem) + " V";
    } else {
        facts.mainsSystemText = "not reported";
    }
    return facts;
}

json::Value jsonText(const std::string& text) { return text; }

json::Value jsonTextOrNull(const std::string& text)
{
    if (text.empty() || text == "-")
        return json::Value();
    return jsonText(text);
}

void addIdentification(json::Object& json, const IdentificationFacts& facts)
{
    json["model"] = jsonTextOrNull(facts.model);
    json["line_monitor"] = facts.lineMonitor;
    json["output"] = jsonText(facts.output);
    json["mains_system"] = facts.mainsSystem ? json::Value(*facts.mainsSystem) : json::Value();
}

std::string fieldKey(const std::string& name)
{
    // When " (" is absent, find gives npos and substr keeps the whole name before blanks become
    // underscores.
    std::string key = name.substr(0, name.find(" ("));
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

json::Object fieldsJson(const ConfigView& view)
{
    json::Object fields;
    for (const Field& f : configFields(view))
        fields[fieldKey(f.name)] = jsonTextOrNull(f.value);
    return fields;
}

void printJsonReport(std::ostream& out, json::Object json, const std::string& command,
                     const Outcome& outcome)
{
    // Set last, so these keys overwrite any the caller put under the same names.
    json["command"] = jsonText(command);
    json["ok"] = outcome.ok();
    json["status"] = outcome.status;
    if (!outcome.message.empty())
        json["error"] = jsonText(outcome.message);
    out << json::indentedText(json) << std::flush;
}

}  // namespace ro400::ctl
