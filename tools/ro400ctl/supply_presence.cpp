/*
 * Probes a port with one identification try, no retries and the 400 V system, and sorts the result
 * into an answer, a trouble or silence.
 */
#include "tools/ro400ctl/supply_presence.h"

#include "tools/ro400ctl/supply_exchanges.h"

namespace ro400::ctl {

Presence probeSupply(const std::string& device, Trace& trace)
{
    SupplyLine line(device, trace);
    SupplyExchanges exchanges(line, trace, 400, /*retries*/ 0);
    Presence presence;
    Identification id;
    if (const Outcome o = exchanges.identify(id); o.ok())
        presence.id = id;
    else if (o.message != identificationProblem({}))
        presence.trouble = o.message;
    presence.silent = !presence.id && exchanges.lineFellQuiet();
    return presence;
}

}  // namespace ro400::ctl
