#pragma once
// The identification exchange that opens every Load and Send: the request,
// the reply's acceptance and what its flag byte says about the model.

#include <optional>
#include <string>

#include "device/bytes.h"

namespace ro400 {

inline const Bytes kIdentificationRequest{0xFF, 0xFF};

struct Identification {
    bool lineMonitor = false;     // flag bit 7
    bool adjustable = false;      // flag bit 4: adjustable output voltage
    int currentRating = 0;        // 10, 20 or 40 A; 0 when no model is recognised
    bool systemReported = false;  // flag bit 0
    int reportedSystem = 400;     // flag bit 1: 500, else 400 (meaningful when reported)
};

// Why a reply is not an identification, in the order it is tested.
enum class IdentificationFault {
    NoReply,     // nothing came
    Short,       // fewer than 4 bytes
    WrongCheck,  // byte 3 is not the XOR of bytes 0..2
    NotRo400,    // it does not begin E4 03
};
std::optional<IdentificationFault> identificationFault(const Bytes& reply);

// Accepts a reply without fault; bytes after the fourth are ignored.
std::optional<Identification> decodeIdentification(const Bytes& reply);

// Designation for the model label, e.g. "KTM 400/24-10"; empty without a
// current rating.
std::string modelDesignation(const Identification& id);

// Text for the status line: adjustable models show the designation alone,
// fixed models the designation, two blanks and "(400 V System)" /
// "(500 V System)" (nothing when the system is not reported). The 20 A
// fixed model without line monitor carries an "L" there. Empty without a
// current rating.
std::string statusDesignation(const Identification& id);

// Whether a Send must be refused because the fields hold a file or factory
// configuration of the other mains system for a supply with line monitor.
bool refusesMainsSystem(const Identification& id, int voltageSystem, bool configPresent,
                        bool loading);

}  // namespace ro400
