/*
 * Checks an identification reply and decodes its flag byte into an Identification. From that it
 * builds the model and status texts and decides whether a Send is refused. decodeIdentification
 * decodes only replies that identificationFault passes. Both designation functions return empty
 * text when flag bits 2 and 3 are both clear, which leaves currentRating at 0.
 */
#include "device/identification.h"

namespace ro400 {

std::optional<IdentificationFault> identificationFault(const Bytes& reply)
{
    if (reply.empty())
        return IdentificationFault::NoReply;
    if (reply.size() < 4)
        return IdentificationFault::Short;
    // The checksum is tested before the prefix, so a reply that is both garbled and foreign
    // reports WrongCheck.
    if (reply[3] != xorOf(reply, 0, 2))
        return IdentificationFault::WrongCheck;
    if (reply[0] != 0xE4 || reply[1] != 0x03)
        return IdentificationFault::NotRo400;
    return std::nullopt;
}

std::optional<Identification> decodeIdentification(const Bytes& reply)
{
    if (identificationFault(reply))
        return std::nullopt;

    const std::uint8_t flags = reply[2];
    Identification id;
    id.lineMonitor = flags & 0x80;
    id.adjustable = flags & 0x10;
    // Bits 2 and 3 together select the rating. For example, flags 0x9C set bit 7, bit 4 and both
    // rating bits, which decodes to a line-monitored adjustable 40 A model, "KTAM 400/24-40".
    switch (flags & 0x0C) {
    case 0x04: id.currentRating = 10; break;
    case 0x08: id.currentRating = 20; break;
    case 0x0C: id.currentRating = 40; break;
    default: id.currentRating = 0; break;
    }
    id.systemReported = flags & 0x01;
    id.reportedSystem = (flags & 0x02) ? 500 : 400;
    return id;
}

std::string modelDesignation(const Identification& id)
{
    if (id.currentRating == 0)
        return {};
    std::string family =
        id.adjustable ? (id.lineMonitor ? "KTAM" : "KTAN") : (id.lineMonitor ? "KTM" : "KTN");
    return family + " 400/24-" + std::to_string(id.currentRating);
}

std::string statusDesignation(const Identification& id)
{
    std::string designation = modelDesignation(id);
    // Adjustable models stop here, so they never get the L suffix or the system note.
    if (designation.empty() || id.adjustable)
        return designation;
    if (!id.lineMonitor && id.currentRating == 20)
        designation += "L";
    designation += "  ";
    if (id.systemReported)
        designation += id.reportedSystem == 500 ? "(500 V System)" : "(400 V System)";
    return designation;
}

bool refusesMainsSystem(const Identification& id, int voltageSystem, bool configPresent,
                        bool loading)
{
    // Refused only when every condition holds: a fixed model with a line monitor reports a system
    // differing from voltageSystem, a configuration is present, and no Load is in progress.
    return !id.adjustable && id.systemReported && voltageSystem != id.reportedSystem
           && id.lineMonitor && configPresent && !loading;
}

}  // namespace ro400
