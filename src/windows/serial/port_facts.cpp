/*
 * Answers what a message about a port that did not open needs. There are no access groups on
 * Windows, only the claim holder's process id and its program file name.
 */
#include "serial/port_facts.h"

#include <windows.h>

#include "serial/port_lock.h"
#include "text/utf16.h"

namespace ro400 {

exchange::PortAccess portAccess(const std::string&) { return {}; }

exchange::PortHolder portHolder(const std::string& port)
{
    exchange::PortHolder holder;
    const long pid = PortLock::holderPid(port);
    // A pid of 0 or less means nobody claims the port, so the holder goes back as constructed.
    if (pid <= 0)
        return holder;
    holder.pid = pid;
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    // If the process cannot be opened, the pid is still reported, just without a program name.
    if (!process)
        return holder;
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    if (::QueryFullProcessImageNameW(process, 0, path, &size)) {
        // On success, size holds the number of characters written, without the terminator.
        const std::wstring image(path, size);
        const std::size_t slash = image.find_last_of(L"\\/");
        // Only the part after the last slash or backslash is kept: "C:\bin\ro400ctl.exe" gives
        // "ro400ctl.exe".
        holder.program = windows::utf8FromUtf16(image.substr(slash == std::wstring::npos ? 0 : slash + 1));
    }
    ::CloseHandle(process);
    return holder;
}

}  // namespace ro400
