#include "tools/ro400ctl/port_choice.h"

#include "serial/port_lock.h"
#include "serial/port_trouble.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ro400::ctl {

bool isComName(const std::string& value)
{
    return value.size() > 3 && std::toupper(static_cast<unsigned char>(value[0])) == 'C'
           && std::toupper(static_cast<unsigned char>(value[1])) == 'O'
           && std::toupper(static_cast<unsigned char>(value[2])) == 'M'
           && std::isdigit(static_cast<unsigned char>(value[3]));
}

std::optional<std::string> resolvePort(const std::string& value, const std::vector<ComPort>& ports)
{
    if (!isComName(value))
        return value;
    int number = 0;
    const char* last = value.data() + value.size();
    const auto [end, ec] = std::from_chars(value.data() + 3, last, number);
    if (ec != std::errc() || end != last)
        return value;  // "COM3x" is a file name like any other
    if (number < kFirstComNumber || number > kLastComNumber)
        return std::nullopt;
    return comDevice(ports, number);
}

std::vector<ComPort> numberedPorts(const CtlOptions& options)
{
    return assignComPorts(options.findPorts ? options.findPorts() : std::vector<PortDescription>{},
                          options.ports);
}

Outcome portDevice(const CtlOptions& options, const std::string& port, std::string& device)
{
    const auto resolved =
        resolvePort(port, isComName(port) ? numberedPorts(options) : std::vector<ComPort>{});
    if (!resolved)
        return {kExitUsage, "--port " + port + ": COM numbers go from 1 to 20"};
    device = *resolved;
    return Outcome::success();
}

namespace {

// The process named in the port's lock file, as "process 1234 (name)";
// empty when there is no lock file or it names no process.
std::string lockHolder(const std::string& devicePath)
{
    const long pid = PortLock::holderPid(devicePath);
    if (pid <= 0)
        return {};
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string program;
    std::getline(comm, program);
    return "process " + std::to_string(pid) + (program.empty() ? "" : " (" + program + ")");
}

}  // namespace

PortTrouble portTrouble(exchange::OpenTrouble trouble)
{
    switch (trouble) {
    case exchange::OpenTrouble::Missing: return PortTrouble::Missing;
    case exchange::OpenTrouble::NoHardware: return PortTrouble::NoHardware;
    case exchange::OpenTrouble::NotATerminal: return PortTrouble::NotATerminal;
    case exchange::OpenTrouble::PermissionDenied: return PortTrouble::PermissionDenied;
    case exchange::OpenTrouble::None:
    case exchange::OpenTrouble::Held:
    case exchange::OpenTrouble::Other: break;
    }
    return PortTrouble::Held;
}

PortTrouble diagnosePort(const std::string& devicePath)
{
    return portTrouble(ro400::diagnosePort(devicePath));
}

PortAccess portAccess(const std::string& devicePath)
{
    PortAccess access;
    struct stat st {};
    if (::stat(devicePath.c_str(), &st) != 0)
        return access;
    access.groupMayUse = (st.st_mode & S_IRGRP) && (st.st_mode & S_IWGRP);
    const struct group* group = ::getgrgid(st.st_gid);
    access.group = group ? group->gr_name : std::to_string(st.st_gid);

    const gid_t gid = st.st_gid;
    access.sessionHasGroup = ::getegid() == gid;
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<std::size_t>(count));
        const int got = ::getgroups(count, groups.data());
        for (int i = 0; i < got; ++i)
            access.sessionHasGroup = access.sessionHasGroup || groups[i] == gid;
    }
    const struct passwd* user = ::getpwuid(::getuid());
    if (user) {
        access.userInGroup = user->pw_gid == gid;
        group = ::getgrgid(gid);  // the buffer may have been reused by getpwuid
        for (char** member = group ? group->gr_mem : nullptr; member && *member; ++member)
            access.userInGroup = access.userInGroup || user->pw_name == std::string(*member);
    }
    return access;
}

std::string permissionMessage(const std::string& devicePath, const PortAccess& access)
{
    std::string message = "permission denied on port " + devicePath;
    if (access.group.empty())
        return message + ": ask the administrator for access to the port";
    message += " (group " + access.group + ")";
    if (!access.groupMayUse)
        return message + ": the group " + access.group + " may not use it either, so joining it "
               + "would not help; ask the administrator for access to the port";
    if (access.userInGroup && !access.sessionHasGroup)
        return message + ": you are in the group " + access.group
               + " already, but this login is older; log out and in again";
    if (access.userInGroup)
        return message + ": ask the administrator for access to the port";
    return message + ": join the group with 'sudo adduser $USER " + access.group
           + "', then log in again";
}

std::string portTroubleMessage(PortTrouble trouble, const std::string& devicePath)
{
    switch (trouble) {
    case PortTrouble::Missing:
        return "port " + devicePath
               + " does not exist: check the port name and that the serial adapter is plugged in";
    case PortTrouble::NoHardware:
        return "port " + devicePath
               + " has no serial port behind it: check the port name and that the serial "
                 "adapter is plugged in";
    case PortTrouble::NotATerminal: return devicePath + " is not a serial port";
    case PortTrouble::PermissionDenied:
        return permissionMessage(devicePath, portAccess(devicePath));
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
