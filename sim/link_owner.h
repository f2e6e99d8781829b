#pragma once
// Who serves the terminal a --link points to: a second simulator must not
// take over the link of one that is still running, but may replace a link
// whose simulator has gone.

#include <optional>
#include <string>
#include <sys/types.h>

namespace ro400::sim {

// The process id of a running ro400-sim (other than this process) whose
// pseudo-terminal the symbolic link at linkPath points to; none when the
// path is no link, its terminal is gone, or no simulator serves it. Only
// processes of this user can be seen.
std::optional<pid_t> simulatorServingLink(const std::string& linkPath);

}  // namespace ro400::sim
