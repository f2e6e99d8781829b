#include "tools/ro400ctl/port_hold.h"

#include <chrono>
#include <thread>

#include "serial/port_facts.h"
#include "tools/ro400ctl/port_choice.h"

namespace ro400::ctl {

namespace {

// How often a held lock is looked at again.
constexpr auto kLookAgain = std::chrono::milliseconds(50);

std::string holderText(const exchange::PortHolder& holder)
{
    return "process " + std::to_string(holder.pid)
           + (holder.program.empty() ? std::string() : " (" + holder.program + ")");
}

}  // namespace

Outcome holdPort(const std::string& device, int waitSeconds, const std::atomic<bool>& stop,
                 std::ostream& notes, PortLock& lock)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(waitSeconds);
    bool told = false;
    int vanished = 0;
    for (;;) {
        if (stop.load())
            return {kExitStopped, "stopped"};
        if (lock.acquire(device))
            return Outcome::success();
        const exchange::PortHolder holder = portHolder(device);
        // Released between the two looks: take it now (a lock that cannot
        // be written at all is given up on after a few looks).
        if (holder.pid == 0 && ++vanished < 3)
            continue;
        if (holder.pid <= 0)
            return Outcome::success();
        if (Clock::now() >= end) {
            exchange::OpenResult held;
            held.trouble = exchange::OpenTrouble::Held;
            held.device = device;
            held.holder = holder;
            return {kExitNoAnswer, portTroubleMessage(held, device)};
        }
        if (!told) {
            notes << "ro400ctl: port " << device << " is held by " << holderText(holder)
                  << "; waiting up to " << waitSeconds << " s\n"
                  << std::flush;
            told = true;
        }
        std::this_thread::sleep_for(kLookAgain);  // a signal cuts it short
    }
}

}  // namespace ro400::ctl
