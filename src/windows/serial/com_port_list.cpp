/*
 * Lists the COM ports present by merging two sources. The first is Plug and Play's ports class,
 * which gives a description, whether the device came from USB, and a serial number. The second is
 * the SERIALCOMM registry key, which adds any port name the first lacked, with no details. The
 * merged map is keyed by name, so each name appears once. The result is sorted by the number
 * comNumber reads from the name, and names that give 0 are dropped from both sources.
 */
#include "serial/com_port_list.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <windows.h>
#include <setupapi.h>
#include <devguid.h>

#include "text/utf16.h"

namespace ro400::windows {

namespace {

// The names in HKLM\HARDWARE\DEVICEMAP\SERIALCOMM: one value per port the
// serial drivers have made, whatever Plug and Play knows of it.
std::vector<std::string> serialCommNames()
{
    std::vector<std::string> names;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key)
        != ERROR_SUCCESS)
        return names;
    for (DWORD index = 0;; ++index) {
        wchar_t valueName[256];
        DWORD valueNameLength = 256;
        wchar_t data[64];
        DWORD dataSize = sizeof data;
        DWORD type = 0;
        // The length and size variables are set afresh each pass because RegEnumValueW overwrites
        // them; a value too large for these buffers fails with an error other than the end and is
        // skipped below.
        const LONG status = ::RegEnumValueW(key, index, valueName, &valueNameLength, nullptr, &type,
                                            reinterpret_cast<BYTE*>(data), &dataSize);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS || type != REG_SZ)
            continue;
        // A registry string need not end in a null, so its length is bounded by the bytes
        // returned: a dataSize of 12 allows at most 6 wide characters.
        names.push_back(utf8FromUtf16(std::wstring(data, wcsnlen(data, dataSize / sizeof(wchar_t)))));
    }
    ::RegCloseKey(key);
    return names;
}

std::wstring deviceProperty(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property)
{
    wchar_t text[512];
    DWORD type = 0;
    if (!::SetupDiGetDeviceRegistryPropertyW(devices, &device, property, &type,
                                             reinterpret_cast<BYTE*>(text), sizeof text, nullptr)
        || (type != REG_SZ && type != REG_MULTI_SZ))
        return {};
    // Forcing the last element to null ends a string that fills the buffer; a REG_MULTI_SZ gives
    // only its first string, since the copy stops at the first null.
    text[511] = L'\0';
    return text;
}

std::wstring portNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device)
{
    const HKEY key = ::SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE)
        return {};
    wchar_t name[64];
    DWORD size = sizeof name;
    DWORD type = 0;
    const bool read = ::RegQueryValueExW(key, L"PortName", nullptr, &type,
                                         reinterpret_cast<BYTE*>(name), &size) == ERROR_SUCCESS
                      && type == REG_SZ;
    ::RegCloseKey(key);
    return read ? std::wstring(name, wcsnlen(name, size / sizeof(wchar_t))) : std::wstring();
}

// "USB\VID_0403&PID_6001\A1B2C3D4" carries the adapter's serial number
// last; Windows makes up one with "&" in it where the adapter has none.
std::string serialNumberOf(const std::wstring& instanceId)
{
    const std::size_t slash = instanceId.rfind(L'\\');
    if (slash == std::wstring::npos)
        return {};
    const std::wstring last = instanceId.substr(slash + 1);
    // Example: "USB\VID_0403&PID_6001\A1B2C3D4" gives "A1B2C3D4" after the last backslash, while a
    // last part holding "&" gives an empty serial number.
    if (last.empty() || last.find(L'&') != std::wstring::npos)
        return {};
    return utf8FromUtf16(last);
}

// "USB-SERIAL CH340 (COM3)" -> "USB-SERIAL CH340".
std::string withoutPortName(std::string friendly, const std::string& portName)
{
    const std::string suffix = " (" + portName + ")";
    // friendly must be longer than the suffix, so a text that is only the suffix stays as it is;
    // "USB-SERIAL CH340 (COM3)" with "COM3" loses its last seven characters.
    if (friendly.size() > suffix.size()
        && friendly.compare(friendly.size() - suffix.size(), suffix.size(), suffix) == 0)
        friendly.resize(friendly.size() - suffix.size());
    return friendly;
}

// What Plug and Play knows of the ports class, by port name.
std::map<std::string, ComPortEntry> plugAndPlayPorts()
{
    std::map<std::string, ComPortEntry> ports;
    const HDEVINFO devices = ::SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE)
        return ports;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; ::SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        const std::string name = utf8FromUtf16(portNameOf(devices, device));
        if (comNumber(name) == 0)
            continue;  // a printer port
        ComPortEntry entry;
        entry.name = name;
        entry.number = comNumber(name);
        std::wstring description = deviceProperty(devices, device, SPDRP_FRIENDLYNAME);
        if (description.empty())
            description = deviceProperty(devices, device, SPDRP_DEVICEDESC);
        entry.description = withoutPortName(utf8FromUtf16(description), name);
        entry.usb = deviceProperty(devices, device, SPDRP_ENUMERATOR_NAME) == L"USB";
        wchar_t instanceId[512];
        // The serial number is looked up only for USB devices; a failed lookup leaves it empty.
        if (entry.usb
            && ::SetupDiGetDeviceInstanceIdW(devices, &device, instanceId, 512, nullptr))
            entry.serialNumber = serialNumberOf(instanceId);
        // A later device with the same port name replaces the earlier one.
        ports[name] = entry;
    }
    ::SetupDiDestroyDeviceInfoList(devices);
    return ports;
}

}  // namespace

int comNumber(const std::string& name)
{
    // "COM" in any case followed only by digits: "com12" gives 12, while "COM", "COM1a" and "LPT1"
    // give 0.
    if (name.size() < 4)
        return 0;
    for (std::size_t i = 0; i < 3; ++i)
        if (std::toupper(static_cast<unsigned char>(name[i])) != "COM"[i])
            return 0;
    int number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        // The bound is checked before each digit is added, so five digits (at most 99,999) are
        // accepted and the int cannot overflow; a sixth digit gives 0.
        if (!std::isdigit(static_cast<unsigned char>(name[i])) || number > 9999)
            return 0;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

std::vector<ComPortEntry> presentComPorts()
{
    std::map<std::string, ComPortEntry> known = plugAndPlayPorts();
    // A name Plug and Play already gave keeps its details; a name only the registry knows gets
    // just its name and number.
    for (const std::string& name : serialCommNames())
        if (comNumber(name) != 0 && !known.count(name))
            known[name] = ComPortEntry{name, comNumber(name), {}, false, {}};
    std::vector<ComPortEntry> ports;
    for (auto& [name, entry] : known)
        ports.push_back(std::move(entry));
    // The map orders names as text, putting COM10 before COM2; sorting by number puts COM2 first.
    std::sort(ports.begin(), ports.end(),
              [](const ComPortEntry& a, const ComPortEntry& b) { return a.number < b.number; });
    return ports;
}

}  // namespace ro400::windows
