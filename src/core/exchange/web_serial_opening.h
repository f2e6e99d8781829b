#pragma once
// How the browser's opening of a Web Serial port went, in the terms every
// front end's opening is told in: the page hands over what happened, the
// core says what it means for the status line.

#include <string>
#include <string_view>

#include "exchange/transport.h"

namespace ro400::exchange {

// What the page reports of an opening: nothing when the port opened.
inline constexpr std::string_view kNoPortGranted = "no-port";  // no adapter on that number

// refusal: empty (opened), kNoPortGranted, or the name of the error the
// browser's open() threw ("NetworkError": another tab or program has the
// port; "InvalidStateError": it is open already). device: "COMn".
OpenResult webSerialOpening(std::string_view refusal, const std::string& device);

}  // namespace ro400::exchange
