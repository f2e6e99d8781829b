#include "tools/ro400ctl/port_choice.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace ro400::ctl {

std::optional<std::string> resolvePort(const std::string& value, const PortMap& ports)
{
    const bool comName = value.size() > 3
                         && std::toupper(static_cast<unsigned char>(value[0])) == 'C'
                         && std::toupper(static_cast<unsigned char>(value[1])) == 'O'
                         && std::toupper(static_cast<unsigned char>(value[2])) == 'M'
                         && std::isdigit(static_cast<unsigned char>(value[3]));
    if (!comName)
        return value;
    int number = 0;
    const char* last = value.data() + value.size();
    const auto [end, ec] = std::from_chars(value.data() + 3, last, number);
    if (ec != std::errc() || end != last)
        return value;  // "COM3x" is a file name like any other
    if (number < kFirstComNumber || number > kLastComNumber)
        return std::nullopt;
    return ports.devicePath(number);
}

namespace {

// The process named in a serial-port lock file (LCK..ttyS0 holds its PID),
// as "process 1234 (name)"; empty when there is no such file.
std::string lockHolder(const std::string& devicePath)
{
    std::string name = devicePath;
    if (name.rfind("/dev/", 0) == 0)
        name.erase(0, 5);
    for (char& c : name)
        if (c == '/')
            c = '_';
    for (const char* dir : {"/run/lock", "/var/lock", "/tmp", "/var/tmp"}) {
        std::ifstream lock(std::string(dir) + "/LCK.." + name);
        long pid = 0;
        if (!(lock >> pid) || pid <= 0)
            continue;
        std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
        std::string program;
        std::getline(comm, program);
        return "process " + std::to_string(pid) + (program.empty() ? "" : " (" + program + ")");
    }
    return {};
}

}  // namespace

PortTrouble diagnosePort(const std::string& devicePath)
{
    struct stat st{};
    if (::stat(devicePath.c_str(), &st) != 0)
        return errno == EACCES ? PortTrouble::PermissionDenied : PortTrouble::Missing;
    if (!S_ISCHR(st.st_mode))
        return PortTrouble::NotATerminal;
    if (::access(devicePath.c_str(), R_OK | W_OK) != 0 && errno == EACCES)
        return PortTrouble::PermissionDenied;
    return PortTrouble::Held;
}

std::string portTroubleMessage(PortTrouble trouble, const std::string& devicePath)
{
    switch (trouble) {
    case PortTrouble::Missing:
        return "port " + devicePath
               + " does not exist: check the port name and that the serial adapter is plugged in";
    case PortTrouble::NotATerminal:
        return devicePath + " is not a serial port";
    case PortTrouble::PermissionDenied:
        return "permission denied on port " + devicePath
               + ": join the serial-port group with 'sudo adduser $USER dialout', then log in again";
    case PortTrouble::Held: {
        const std::string holder = lockHolder(devicePath);
        return "port " + devicePath + " is held by another program"
               + (holder.empty() ? std::string() : " (" + holder + ")")
               + ": close that program and try again";
    }
    }
    return "port " + devicePath + " cannot be opened";
}

}  // namespace ro400::ctl
