/*
 * Turns a failed port opening into a German and an English message. portTroubleCase sorts the
 * opening's result into one of the enum's cases. portTroubleTexts looks that case up in a table
 * built once from row, which gives the cause text and the fix text for the case. portTroubleText
 * then fills the blanks of both texts with facts from the result, using filledIn, and puts the fix
 * after the cause. The table is indexed by the enum's value, so its rows must keep the enum's
 * order.
 */
#include "texts/port_trouble_texts.h"

namespace ro400 {

using exchange::OpenTrouble;

namespace {

// Shared fix of the Missing and NoHardware rows.
constexpr BilingualText kCheckAdapter{
    "Portnamen prüfen und ob der serielle Adapter eingesteckt ist",
    "check the port name and that the serial adapter is plugged in"};
// Shared fix of the PermissionNoGroup and PermissionAskAdministrator rows.
constexpr BilingualText kAskAdministrator{"den Administrator um Zugriff auf den Port bitten",
                                          "ask the administrator for access to the port"};
// Shared fix of all three Held rows.
constexpr BilingualText kCloseHolder{"dieses Programm schließen und erneut versuchen",
                                     "close that program and try again"};

// The switch has no default, so each enumerator is listed. Other, and any value not listed, leaves
// the switch and reaches the generic row at the end.
PortTroubleTexts row(PortTroubleCase c)
{
    using enum PortTroubleCase;
    switch (c) {
    case Missing:
        return {{"Port {device} existiert nicht", "port {device} does not exist"}, kCheckAdapter};
    case NoHardware:
        return {{"Hinter Port {device} steht keine serielle Schnittstelle",
                 "port {device} has no serial port behind it"},
                kCheckAdapter};
    case NotATerminal:
        // The empty fix `{}` makes portTroubleText show the cause alone, without the separator.
        return {{"{device} ist keine serielle Schnittstelle", "{device} is not a serial port"}, {}};
    case PermissionNoGroup:
        return {{"Kein Zugriff auf Port {device}", "permission denied on port {device}"},
                kAskAdministrator};
    // The four permission rows with a known group share one cause and differ only in their fix.
    case PermissionGroupMayNot:
        return {{"Kein Zugriff auf Port {device} (Gruppe {group})",
                 "permission denied on port {device} (group {group})"},
                {"auch die Gruppe {group} darf ihn nicht benutzen, ein Beitritt hilft also "
                 "nicht; den Administrator um Zugriff auf den Port bitten",
                 "the group {group} may not use it either, so joining it would not help; ask "
                 "the administrator for access to the port"}};
    case PermissionLogInAgain:
        return {{"Kein Zugriff auf Port {device} (Gruppe {group})",
                 "permission denied on port {device} (group {group})"},
                {"Sie sind schon in der Gruppe {group}, aber diese Anmeldung ist älter; ab- und "
                 "wieder anmelden",
                 "you are in the group {group} already, but this login is older; log out and in "
                 "again"}};
    case PermissionAskAdministrator:
        return {{"Kein Zugriff auf Port {device} (Gruppe {group})",
                 "permission denied on port {device} (group {group})"},
                kAskAdministrator};
    case PermissionJoinGroup:
        return {{"Kein Zugriff auf Port {device} (Gruppe {group})",
                 "permission denied on port {device} (group {group})"},
                {"mit 'sudo adduser $USER {group}' der Gruppe beitreten, dann neu anmelden",
                 "join the group with 'sudo adduser $USER {group}', then log in again"}};
    case Held:
        return {{"Port {device} ist von einem anderen Programm belegt",
                 "port {device} is held by another program"},
                kCloseHolder};
    case HeldByProcess:
        return {{"Port {device} ist von einem anderen Programm belegt (Prozess {pid})",
                 "port {device} is held by another program (process {pid})"},
                kCloseHolder};
    case HeldByProgram:
        return {{"Port {device} ist von einem anderen Programm belegt (Prozess {pid} ({program}))",
                 "port {device} is held by another program (process {pid} ({program}))"},
                kCloseHolder};
    case NotGranted:
        // The cause is the same as Missing's, but the fix names the adapter button through
        // {connect}. The German side uses „…“ quotes and the English side straight quotes.
        return {{"Port {device} existiert nicht", "port {device} does not exist"},
                {"mit „{connect}“ den USB-Adapter wählen",
                 "choose the USB adapter with \"{connect}\""}};
    case Other: break;
    }
    return {{"Port {device} lässt sich nicht öffnen", "port {device} cannot be opened"}, {}};
}

// Every blank of the text replaced by its fact.
std::string filledIn(std::string_view text, const exchange::OpenResult& result,
                     const std::string& device, bool english)
{
    // All five facts are built on every call, whether or not the text names them. For example,
    // {pid} is always formatted from the holder's pid.
    const std::pair<std::string_view, std::string> facts[] = {
        {"{device}", device},
        {"{group}", result.access.group},
        {"{pid}", std::to_string(result.holder.pid)},
        {"{program}", result.holder.program},
        {"{connect}", std::string(kConnectAdapterCaption.in(english))},
    };
    std::string out;
    // At each position every blank is tried in turn. For example, with "port {device} does not
    // exist" and device "/dev/ttyUSB0", the blank matches at i = 5, the path is appended and i
    // jumps 8 characters to 13.
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [blank, fact] : facts) {
            // `substr` shortens the piece near the end of the text, so a blank cut off by the end
            // simply does not match.
            if (text.substr(i, blank.size()) == blank) {
                out += fact;
                i += blank.size();
                // Facts are appended and never scanned again, so a program name that contains
                // "{group}" stays as it is.
                replaced = true;
                break;
            }
        }
        // Everything that is not a blank is copied one byte at a time. Because the blanks are
        // ASCII, UTF-8 characters such as ü or „ pass through unchanged, and an unknown pair of
        // braces stays literal.
        if (!replaced)
            out += text[i++];
    }
    return out;
}

}  // namespace

PortTroubleCase portTroubleCase(const exchange::OpenResult& result)
{
    using enum PortTroubleCase;
    switch (result.trouble) {
    case OpenTrouble::Missing: return Missing;
    case OpenTrouble::NoHardware: return NoHardware;
    case OpenTrouble::NotATerminal: return NotATerminal;
    // The order of the checks matters: both LogInAgain and AskAdministrator need userInGroup, so
    // the older-session case must be tested first. For example, userInGroup true with
    // sessionHasGroup false gives PermissionLogInAgain, and with both true it gives
    // PermissionAskAdministrator.
    case OpenTrouble::PermissionDenied: {
        const exchange::PortAccess& access = result.access;
        if (access.group.empty())
            return PermissionNoGroup;
        if (!access.groupMayUse)
            return PermissionGroupMayNot;
        if (access.userInGroup && !access.sessionHasGroup)
            return PermissionLogInAgain;
        if (access.userInGroup)
            return PermissionAskAdministrator;
        return PermissionJoinGroup;
    }
    case OpenTrouble::Held:
        // A pid of zero or less means no holding process is known. A known pid picks its row by
        // whether a program name was found.
        if (result.holder.pid <= 0)
            return Held;
        return result.holder.program.empty() ? HeldByProcess : HeldByProgram;
    case OpenTrouble::NotGranted: return NotGranted;
    // None has no row of its own and falls back to the generic Other text.
    case OpenTrouble::None:
    case OpenTrouble::Other: break;
    }
    return Other;
}

const PortTroubleTexts& portTroubleTexts(PortTroubleCase troubleCase)
{
    // A function-local static, built on the first call and kept for the whole run, so the returned
    // reference stays valid. There are 13 rows, one for each enumerator, in the enum's declaration
    // order.
    static const PortTroubleTexts table[] = {
        row(PortTroubleCase::Missing),
        row(PortTroubleCase::NoHardware),
        row(PortTroubleCase::NotATerminal),
        row(PortTroubleCase::PermissionNoGroup),
        row(PortTroubleCase::PermissionGroupMayNot),
        row(PortTroubleCase::PermissionLogInAgain),
        row(PortTroubleCase::PermissionAskAdministrator),
        row(PortTroubleCase::PermissionJoinGroup),
        row(PortTroubleCase::Held),
        row(PortTroubleCase::HeldByProcess),
        row(PortTroubleCase::HeldByProgram),
        row(PortTroubleCase::NotGranted),
        row(PortTroubleCase::Other),
    };
    return table[static_cast<std::size_t>(troubleCase)];
}

BilingualString portTroubleText(const exchange::OpenResult& result, const std::string& devicePath,
                                std::string_view beforeFix)
{
    const PortTroubleTexts& texts = portTroubleTexts(portTroubleCase(result));
    // The device named by the result wins, and devicePath is used only where the result names
    // none.
    const std::string& device = result.device.empty() ? devicePath : result.device;
    auto inLanguage = [&](bool english) {
        std::string text = filledIn(texts.cause.in(english), result, device, english);
        // The separator and fix are appended only for a non-empty fix. For example, Missing on
        // /dev/ttyS9 in English gives "port /dev/ttyS9 does not exist: check the port name and
        // that the serial adapter is plugged in".
        if (const std::string_view fix = texts.fix.in(english); !fix.empty())
            text += std::string(beforeFix) + filledIn(fix, result, device, english);
        return text;
    };
    // The lambda runs once for German and once for English, with German first in the pair.
    return {inLanguage(false), inLanguage(true)};
}

}  // namespace ro400
