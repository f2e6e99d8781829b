// The identification reply as the supply (or a broken line) sends it: any
// bytes up to the 50 a read can deliver.

#include <cstdint>

#include "device/identification.h"
#include "fuzz/fuzz_check.h"

using namespace ro400;

namespace {

bool sameIdentification(const Identification& a, const Identification& b)
{
    return a.lineMonitor == b.lineMonitor && a.adjustable == b.adjustable
           && a.currentRating == b.currentRating && a.systemReported == b.systemReported
           && a.reportedSystem == b.reportedSystem;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes reply(data, data + size);
    const auto id = decodeIdentification(reply);

    const bool wellFormed =
        size >= 4 && data[0] == 0xE4 && data[1] == 0x03 && data[3] == (data[0] ^ data[1] ^ data[2]);
    FUZZ_CHECK(id.has_value() == wellFormed);
    if (!id)
        return 0;

    // Bytes after the fourth never change the answer.
    const auto head = decodeIdentification(Bytes(data, data + 4));
    FUZZ_CHECK(head && sameIdentification(*head, *id));

    FUZZ_CHECK(id->currentRating == 0 || id->currentRating == 10 || id->currentRating == 20
               || id->currentRating == 40);
    FUZZ_CHECK(id->reportedSystem == 400 || id->reportedSystem == 500);

    const std::string model = modelDesignation(*id);
    const std::string status = statusDesignation(*id);
    FUZZ_CHECK(model.empty() == (id->currentRating == 0));
    FUZZ_CHECK(status.compare(0, model.size(), model) == 0);

    // A Load is never refused, whatever the supply reports.
    for (int system : {400, 445, 500})
        for (bool configPresent : {false, true})
            FUZZ_CHECK(!refusesMainsSystem(*id, system, configPresent, true));
    return 0;
}
