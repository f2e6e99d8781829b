#pragma once
// Why a port could not be opened and what to do about it, in both
// languages: one table for the window's status line and ro400ctl's
// messages (its English side). The facts the texts name (the device, its
// group, the program holding it) come from the opening itself.

#include <string>
#include <string_view>

#include "exchange/transport.h"
#include "texts/bilingual_text.h"

namespace ro400 {

using BilingualString = Bilingual<std::string>;

// The cases the table tells apart.
enum class PortTroubleCase {
    Missing,
    NoHardware,
    NotATerminal,
    PermissionNoGroup,        // the device's group is not known
    PermissionGroupMayNot,    // the group may not use it either
    PermissionLogInAgain,     // in the group, but this login is older
    PermissionAskAdministrator,
    PermissionJoinGroup,  // the adduser line
    Held,
    HeldByProcess,  // the lock file names a process
    HeldByProgram,  // ... and /proc its program
    NotGranted,     // the page: no adapter granted on the number
    Other,
};

// The page's button that lets the user grant it a USB adapter; the fix of
// a number without one names it.
inline constexpr BilingualText kConnectAdapterCaption{"USB-Adapter verbinden",
                                                      "Connect USB adapter"};

// Which text an opening's result calls for.
PortTroubleCase portTroubleCase(const exchange::OpenResult& result);

// The table's row: the cause, then the fix, with the blanks {device},
// {group}, {pid}, {program} and {connect} (the button above). The fix is empty where there is none.
struct PortTroubleTexts {
    BilingualText cause;
    BilingualText fix;
};
const PortTroubleTexts& portTroubleTexts(PortTroubleCase troubleCase);

// The message for an opening that failed, its blanks filled in from the
// result; the fix follows the cause after `beforeFix` (": " on one line).
// devicePath stands in where the result names no device.
BilingualString portTroubleText(const exchange::OpenResult& result,
                                const std::string& devicePath = {},
                                std::string_view beforeFix = ": ");

}  // namespace ro400
