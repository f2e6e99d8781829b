#pragma once
// --json: what a command found, as one JSON object a script can read
// without parsing text. Every object carries "command", "ok", "status" and,
// when the command failed, "error"; the other fields belong to the command
// (listed in the manual page).

#include <optional>
#include <ostream>
#include <string>

#include "device/identification.h"
#include "tools/ro400ctl/config_fields.h"
#include "tools/ro400ctl/exit_status.h"
#include "tools/ro400ctl/json_value.h"

namespace ro400::ctl {

// An identification as text parts: model designation (empty when none is
// recognised), line monitor, output variant, mains system (no value when
// the output is adjustable or the supply does not report it).
struct IdentificationFacts {
    std::string model;
    bool lineMonitor = false;
    std::string output;  // "fixed" or "adjustable"
    std::optional<int> mainsSystem;
    std::string mainsSystemText;
};
IdentificationFacts identificationFacts(const Identification& id);

// model, line_monitor, output, mains_system
void addIdentification(json::Object& json, const IdentificationFacts& facts);

json::Value jsonText(const std::string& text);        // a string
json::Value jsonTextOrNull(const std::string& text);  // null for "" and "-"

// A field's name as a JSON key: "bst (operating-hours signal)" -> "bst",
// "line monitor" -> "line_monitor".
std::string fieldKey(const std::string& name);

// Every field of a configuration by its key, as the text diff shows.
json::Object fieldsJson(const ConfigView& view);

// Writes the object with command, ok, status and error added.
void printJsonReport(std::ostream& out, json::Object json, const std::string& command,
                     const Outcome& outcome);

}  // namespace ro400::ctl
