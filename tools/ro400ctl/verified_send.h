#pragma once
// The steps of send that the station repeats for every unit: the file
// checked once before anything is written, then written into a supply, read
// back and compared.

#include <optional>
#include <string>
#include <vector>

#include "tools/ro400ctl/config_fields.h"
#include "tools/ro400ctl/exit_status.h"
#include "tools/ro400ctl/supply_exchanges.h"

namespace ro400::ctl {

// Opens the file as a freshly started window does and runs the complete
// check for the mains system the file is meant for. A failure is a usage
// error: nothing may be sent.
Outcome checkFileForSend(const std::string& path, int voltageSystem, ConfigView& file);

// What a send found besides its outcome.
struct SendResult {
    session::IdentificationEffect identified;
    std::optional<LoadedConfig> readBack;      // when the configuration was read back
    std::vector<FieldDifference> differences;  // sent | read back
};

// Writes a checked file into the supply; with verify, reads it back and
// fails when the supply holds other values than were sent.
Outcome sendAndVerify(const ConfigView& file, SupplyExchanges& exchanges, bool verify,
                      SendResult& result);

}  // namespace ro400::ctl
