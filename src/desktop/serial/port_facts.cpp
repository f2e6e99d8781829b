/*
 * Gathers the facts a message about a failed port opening needs: the device's group and whether
 * the user or the running session belongs to it, or the process the port's lock file names.
 * describedFailure adds the access facts only for PermissionDenied and the holder facts only for
 * Held; every other trouble carries just its detail text.
 */
#include "serial/port_facts.h"

#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "serial/port_lock.h"

namespace ro400 {

using exchange::OpenTrouble;

exchange::PortAccess portAccess(const std::string& devicePath)
{
    exchange::PortAccess access;
    struct stat st {};
    if (::stat(devicePath.c_str(), &st) != 0)
        return access;
    access.groupMayUse = (st.st_mode & S_IRGRP) && (st.st_mode & S_IWGRP);
    const struct group* group = ::getgrgid(st.st_gid);
    // A group with no name falls back to its numeric id.
    access.group = group ? group->gr_name : std::to_string(st.st_gid);

    const gid_t gid = st.st_gid;
    // The session counts its effective and supplementary groups, while the user counts the primary
    // group in the password entry and the group's member list, so the two answers can differ.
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

exchange::PortHolder portHolder(const std::string& devicePath)
{
    exchange::PortHolder holder;
    const long pid = PortLock::holderPid(devicePath);
    // Both 0 (no lock file) and -1 (no readable pid) leave the holder as it was
    // default-constructed.
    if (pid <= 0)
        return holder;
    holder.pid = pid;
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    // If the process has gone, its comm file cannot be opened and nothing is read.
    std::getline(comm, holder.program);
    return holder;
}

exchange::OpenResult describedFailure(OpenTrouble trouble, const std::string& devicePath,
                                      std::string detail)
{
    exchange::OpenResult result{trouble, std::move(detail), devicePath, {}, {}};
    if (trouble == OpenTrouble::PermissionDenied)
        result.access = portAccess(devicePath);
    if (trouble == OpenTrouble::Held)
        result.holder = portHolder(devicePath);
    return result;
}

}  // namespace ro400
