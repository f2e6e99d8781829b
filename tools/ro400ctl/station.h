#pragma once
// ro400ctl station: programs supply after supply with one file. Each port
// waits for a supply to answer, sends the file to it as send does (checked,
// written, read back), prints one line for it, and waits until it is
// unplugged before the next one, so no unit is programmed twice.

#include <atomic>
#include <ostream>

#include "tools/ro400ctl/ctl_options.h"
#include "tools/ro400ctl/exit_status.h"

namespace ro400::ctl {

// Time between two presence polls.
inline constexpr int kPresencePollMs = 250;
// Polls in a row without a valid answer after which a supply counts as
// unplugged: one disturbed answer alone does not make a new unit.
inline constexpr int kGonePolls = 2;

// Runs a station on every --port at once until stop is set or --count
// units are done; the unit lines and the summary go to out, messages to
// err. Ok when every unit passed; kExitRefused when one failed; a usage or
// file error before anything is sent, or when the log cannot be written.
Outcome runStation(const CtlOptions& options, std::ostream& out, std::ostream& err,
                   const std::atomic<bool>& stop);

}  // namespace ro400::ctl
