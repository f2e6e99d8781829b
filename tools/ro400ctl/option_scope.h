#pragma once
// Which option applies to which command, in one table, so that every
// command refuses an option that does nothing for it in the same words.

#include <optional>
#include <string>

#include "tools/ro400ctl/ctl_options.h"

namespace ro400::ctl {

// The refusal when option (as written, "--output" or "-o") does not apply
// to command: "--system does not apply to load; --system belongs to send
// and station". None when it applies, or for an option the table does not
// know (--help and --version apply everywhere).
std::optional<std::string> optionRefusal(const std::string& option, Command command);

// The command as written on the command line ("identify").
const char* commandName(Command command);

}  // namespace ro400::ctl
