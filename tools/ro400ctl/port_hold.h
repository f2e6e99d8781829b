#pragma once
// A command of several exchanges (send: identification, write,
// identification, read-back) holds the port's lock file from its first
// exchange to its last, so no other program slips in between them. The
// port itself is still opened and closed per exchange. Another ro400ctl
// holding it is waited for up to a bound.

#include <atomic>
#include <ostream>
#include <string>

#include "serial/port_lock.h"
#include "tools/ro400ctl/exit_status.h"

namespace ro400::ctl {

// Takes the lock of device into lock, waiting up to waitSeconds while a
// running program holds it (told once on notes). Fails with kExitNoAnswer
// naming the holder when the wait runs out, with kExitStopped when stop is
// set meanwhile. Succeeds without the lock where no lock can be taken for
// other reasons (no lock directory): each opening then meets that itself.
Outcome holdPort(const std::string& device, int waitSeconds, const std::atomic<bool>& stop,
                 std::ostream& notes, PortLock& lock);

}  // namespace ro400::ctl
