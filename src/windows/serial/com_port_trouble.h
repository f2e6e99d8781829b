#pragma once
// Why a COM port could not be opened, from the error Windows gave, and the
// system's own words for that error.

#include <string>

#include "exchange/transport.h"

namespace ro400::windows {

// The trouble a Windows error code of CreateFile or a comm call means.
exchange::OpenTrouble openTroubleOfError(unsigned long error);

// The system's message for an error code, in UTF-8, without the full stop
// and line end Windows ends it with.
std::string systemMessage(unsigned long error);

}  // namespace ro400::windows
