#include "exchange/web_serial_opening.h"

namespace ro400::exchange {

OpenResult webSerialOpening(std::string_view refusal, const std::string& device)
{
    if (refusal.empty())
        return {};
    OpenTrouble trouble = OpenTrouble::Other;
    if (refusal == kNoPortGranted)
        trouble = OpenTrouble::NotGranted;
    // Chromium refuses a port that another tab or program holds with a
    // NetworkError, one this page holds open with an InvalidStateError.
    else if (refusal == "NetworkError" || refusal == "InvalidStateError")
        trouble = OpenTrouble::Held;
    return {trouble, std::string(refusal), device};
}

}  // namespace ro400::exchange
