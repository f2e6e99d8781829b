/*
 * Turns a port name in any spelling into either the device path Windows opens or the short name
 * messages show. Both go through upperComName, which uppercases a name made of "COM" and digits
 * and leaves any other name exactly as given.
 */
#include "serial/com_port_names.h"

#include <cctype>

namespace ro400::windows {

namespace {

// These are four characters (backslash, backslash, dot, backslash), which is why withoutPrefix
// cuts with substr(4).
constexpr const char* kDevicePrefix = "\\\\.\\";

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string withoutPrefix(const std::string& port)
{
    return startsWith(port, kDevicePrefix) ? port.substr(4) : port;
}

// "com12" and "Com12" are COM12 to Windows; messages show it so.
std::string upperComName(const std::string& name)
{
    // A name under four characters cannot be "COM" followed by digits, so "COM" alone is returned
    // unchanged.
    if (name.size() < 4)
        return name;
    std::string upper = name;
    for (std::size_t i = 0; i < 3; ++i)
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
    if (upper.compare(0, 3, "COM") != 0)
        return name;
    // Any character after the first three that is not a digit, as in "com3x", returns the name in
    // its own case.
    for (std::size_t i = 3; i < upper.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(upper[i])))
            return name;
    return upper;
}

}  // namespace

std::string comDevicePath(const std::string& port)
{
    if (startsWith(port, kDevicePrefix))
        return port;
    // A bare name gets the prefix: "com12" gives "\\.\COM12", while "CNCA0" gives "\\.\CNCA0" as
    // written.
    return kDevicePrefix + upperComName(port);
}

std::string comShortName(const std::string& port)
{
    // The prefix comes off before uppercasing, so "\\.\com3" gives "COM3".
    return upperComName(withoutPrefix(port));
}

}  // namespace ro400::windows
