/*
 * Implements the port claim as a named, pagefile-backed mapping of one DWORD. acquire creates the
 * mapping and writes its own process id into it; holderPid opens it by name and reads that id
 * back. The mapping disappears once its last handle is closed, whether by release or by the
 * owner's exit, so a crashed owner leaves no stale claim.
 */
#include "serial/port_lock.h"

#include <windows.h>

#include "serial/com_port_names.h"
#include "text/utf16.h"

namespace ro400 {

namespace {

// One name per port, however the user wrote it; in the session's own
// namespace, which needs no privilege.
std::wstring claimName(const std::string& port)
{
    // Going through comShortName means "com3", "COM3" and "\\.\COM3" all produce one claim name.
    return L"Local\\ro400-port-" + windows::utf16FromUtf8(windows::comShortName(port));
}

}  // namespace

bool PortLock::acquire(const std::string& port)
{
    // Any claim already held is dropped first, so one PortLock never holds two ports.
    release();
    const HANDLE mapping = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                sizeof(DWORD), claimName(port).c_str());
    if (!mapping)
        return false;
    // When another process holds the claim, CreateFileMappingW hands back the existing mapping;
    // closing our handle to it leaves their claim standing.
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mapping);
        return false;
    }
    // If the view cannot be mapped, the claim is still held, but the fresh zeroed memory names pid
    // 0.
    if (void* view = ::MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(DWORD))) {
        *static_cast<volatile DWORD*>(view) = ::GetCurrentProcessId();
        ::UnmapViewOfFile(view);
    }
    handle_ = mapping;
    return true;
}

void PortLock::release()
{
    if (handle_) {
        ::CloseHandle(static_cast<HANDLE>(handle_));
        handle_ = nullptr;
    }
}

long PortLock::holderPid(const std::string& port)
{
    const HANDLE mapping = ::OpenFileMappingW(FILE_MAP_READ, FALSE, claimName(port).c_str());
    if (!mapping)
        return 0;
    long pid = 0;
    if (const void* view = ::MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(DWORD))) {
        pid = static_cast<long>(*static_cast<const volatile DWORD*>(view));
        ::UnmapViewOfFile(view);
    }
    ::CloseHandle(mapping);
    return pid;
}

}  // namespace ro400
