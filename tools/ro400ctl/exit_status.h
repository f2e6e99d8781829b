#pragma once
// Exit statuses of ro400ctl and the result every command step hands back.

#include <string>

namespace ro400::ctl {

enum ExitStatus : int {
    kExitOk = 0,
    kExitRefused = 1,   // the supply refused, holds other values, or files differ
    kExitUsage = 2,     // wrong options, unreadable or incorrect file, invalid field
    kExitNoAnswer = 3,  // port unusable or no usable answer from the supply
    // Ended by a stop signal; the program exits with 128 and the signal's
    // number (130 SIGINT, 143 SIGTERM, 129 SIGHUP).
    kExitStopped = 128,
};

// What went wrong, in words a technician can act on; status kExitOk and an
// empty message when nothing did.
struct Outcome {
    int status = kExitOk;
    std::string message;

    bool ok() const { return status == kExitOk; }
    static Outcome success() { return {}; }
    static Outcome failure(int status, std::string message) { return {status, std::move(message)}; }
};

}  // namespace ro400::ctl
