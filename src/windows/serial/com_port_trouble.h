#pragma once
// Why a COM port could not be opened, from the error Windows gave.

#include "exchange/transport.h"

namespace ro400::windows {

// The trouble a Windows error code of CreateFile or a comm call means.
exchange::OpenTrouble openTroubleOfError(unsigned long error);

}  // namespace ro400::windows
