/*
 * Keeps one table of which options each command accepts and turns a lookup in it into either
 * nothing or a refusal naming the commands the option belongs to. optionRefusal scans the table
 * for the option as written, so -o and --output share a row, and commandList joins that row's
 * commands in English.
 */
#include "tools/ro400ctl/option_scope.h"

#include <algorithm>
#include <vector>

namespace ro400::ctl {

namespace {

struct OptionScope {
    std::vector<std::string> names;
    std::vector<Command> commands;
};

using enum Command;

// --trace belongs where a supply may be asked; --json where a result is
// printed (send and station report elsewhere: load --json after a send
// shows the read-back, and station --log keeps one JSON object per unit).
const std::vector<OptionScope>& optionScopes()
{
    // Built once on first use; an option missing from every row is never refused.
    static const std::vector<OptionScope> scopes{
        {{"--port"}, {Identify, Load, Send, Diff, Station}},
        {{"--map"}, {Identify, Load, Send, Diff, Ports, Scan, Station}},
        {{"-o", "--output"}, {Load}},
        {{"--no-verify"}, {Send}},
        {{"--system"}, {Send, Station}},
        {{"--log"}, {Station}},
        {{"--count"}, {Station}},
        {{"--trace"}, {Identify, Load, Send, Diff, Scan, Station}},
        {{"--json"}, {Identify, Load, Diff, Ports, Scan}},
    };
    return scopes;
}

std::string commandList(const std::vector<Command>& commands)
{
    std::string text;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0)
            text += i + 1 == commands.size() ? " and " : ", ";
        text += commandName(commands[i]);
    }
    return text;
}

}  // namespace

const char* commandName(Command command)
{
    switch (command) {
    case Identify: return "identify";
    case Load: return "load";
    case Send: return "send";
    case Diff: return "diff";
    case Ports: return "ports";
    case Scan: return "scan";
    case Station: return "station";
    // None has no written name and yields an empty string.
    case None: break;
    }
    return "";
}

std::optional<std::string> optionRefusal(const std::string& option, Command command)
{
    for (const OptionScope& scope : optionScopes()) {
        // The first row naming the option decides; later rows are not consulted.
        if (std::find(scope.names.begin(), scope.names.end(), option) == scope.names.end())
            continue;
        if (std::find(scope.commands.begin(), scope.commands.end(), command)
            != scope.commands.end())
            return std::nullopt;
        return option + " does not apply to " + commandName(command) + "; " + option
               + " belongs to " + commandList(scope.commands);
    }
    return std::nullopt;
}

}  // namespace ro400::ctl
