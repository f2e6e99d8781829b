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

// Time between two presence polls while the port waits for a supply.
inline constexpr int kPresencePollMs = 250;
// Time between two polls while a programmed supply is still plugged in:
// short, so that a quick swap of units is seen. A poll takes at most the
// read bound (150 ms), so every 0.25 s of silence holds a whole poll.
inline constexpr int kGonePollMs = 50;
// Silent polls (not a byte came, or the port went away) after which a
// supply counts as unplugged. A disturbed answer is no silence: it alone
// never makes a new unit.
inline constexpr int kGonePolls = 1;

// Runs a station on every --port at once until stop is set or --count
// units are done; the unit lines and the summary go to out, messages to
// err. Ok when every unit passed; kExitRefused when one failed; a usage or
// file error before anything is sent, or when the log cannot be written.
Outcome runStation(const CtlOptions& options, std::ostream& out, std::ostream& err,
                   const std::atomic<bool>& stop);

}  // namespace ro400::ctl
