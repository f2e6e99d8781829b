#pragma once
// How each reply of the simulated supply goes onto its line under a fault
// plan: which bytes (content faults, the stale read-out), in how many parts
// and after which pauses (late, split), or nothing at all (silence). One
// copy for every way the supply is served: the pseudo-terminal server and
// the in-process line.

#include <vector>

#include "sim/faults.h"
#include "sim/simulated_supply.h"

namespace ro400::sim {

// Time one byte takes on the line: 10 bits at 9600 baud.
inline constexpr double kByteSeconds = 10.0 / 9600.0;

struct ReplyPart {
    int pauseMs = 0;  // before this part, after the request or the part before it
    Bytes bytes;
};

class ReplyShaper {
public:
    explicit ReplyShaper(FaultPlan plan = {});

    // A new plan; its count of faulty replies starts afresh.
    void setPlan(const FaultPlan& plan);
    const FaultPlan& plan() const { return plan_; }

    // The parts the line carries for this reply; none when the supply stays
    // silent. Counts the reply against the plan, and with the store-other
    // fault changes what the supply keeps.
    std::vector<ReplyPart> shape(const Reply& reply, SimulatedSupply& supply);

private:
    FaultPlan plan_;
    int faultRepliesLeft_ = 0;
};

}  // namespace ro400::sim
