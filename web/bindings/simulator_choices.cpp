/*
 * Builds what the page offers for its simulated supply. supplyChoices walks every mix of line
 * monitor, output, current rating and mains system flags, builds a simulator of each, and keeps
 * only those whose identification reply the tool's own decoder accepts, named by their status
 * designation, with the default model moved first. faultChoices lists fault names in enum order.
 */
#include "simulator_choices.h"

#include <algorithm>

#include "device/identification.h"
#include "sim/faults.h"
#include "sim/simulated_supply.h"

namespace ro400::page {

std::vector<SupplyChoice> supplyChoices()
{
    using namespace ro400::sim;
    // The default model's flags, used after the loop to move its entry first.
    const std::uint8_t first = SupplyModel{}.flags;
    std::vector<SupplyChoice> choices;
    for (std::uint8_t monitor : {kFlagLineMonitor, std::uint8_t{0}})
        for (std::uint8_t output : {std::uint8_t{0}, kFlagAdjustable})
            for (std::uint8_t rating : {kFlag10A, kFlag20A, std::uint8_t(kFlag10A | kFlag20A)})
                for (std::uint8_t system : {std::uint8_t{0}, kFlag500V}) {
                    // Adjustable supplies report no mains system.
                    if (output && system)
                        continue;
                    // Fixed output always sets kFlagSystemReported, plus kFlag500V when chosen;
                    // adjustable output sets neither.
                    const std::uint8_t flags = monitor | output | rating
                                               | (output ? 0 : (system | kFlagSystemReported));
                    // Named by the tool's own reading of the simulator's reply.
                    const SimulatedSupply supply(SupplyModel{.flags = flags});
                    const auto id = decodeIdentification(supply.identificationReply().bytes);
                    // Flag mixes the decoder rejects are left out.
                    if (id)
                        choices.push_back({flags, statusDesignation(*id)});
                }
    // The stable partition moves only the default's entry to the front and keeps the loop's order
    // for the rest.
    std::stable_partition(choices.begin(), choices.end(),
                          [first](const SupplyChoice& c) { return c.flags == first; });
    return choices;
}

std::vector<std::string> faultChoices()
{
    std::vector<std::string> names;
    // This loop needs the Fault values from None to StaleReadOut to be consecutive integers.
    for (int f = static_cast<int>(sim::Fault::None); f <= static_cast<int>(sim::Fault::StaleReadOut);
         ++f)
        names.emplace_back(sim::faultName(static_cast<sim::Fault>(f)));
    return names;
}

}  // namespace ro400::page
