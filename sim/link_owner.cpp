/*
 * Finds which other ro400-sim process holds the controlling side of the pseudo-terminal that a
 * symbolic link points to, by reading /proc. simulatorServingLink first turns the link into a
 * /dev/pts number. It then walks the numeric /proc entries and checks each process's comm name.
 * For a match, servesTerminal looks at the process's open descriptors and their fdinfo. A process
 * whose entries cannot be opened or read is treated as no owner.
 */
#include "sim/link_owner.h"

#include <charconv>
#include <dirent.h>
#include <fstream>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ro400::sim {

namespace {

constexpr std::string_view kTerminalFolder = "/dev/pts/";

// The terminal's number from "/dev/pts/N".
std::optional<int> terminalNumber(const std::string& path)
{
    // Any target outside /dev/pts/, such as a regular file, gives no number.
    if (!path.starts_with(kTerminalFolder))
        return std::nullopt;
    const std::string_view digits = std::string_view(path).substr(kTerminalFolder.size());
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole remainder must parse as one int: "/dev/pts/" alone, "/dev/pts/3x" or a number too
    // big for int gives none, while "/dev/pts/7" gives 7.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

std::string firstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string linkTarget(const std::string& path)
{
    char target[PATH_MAX];
    // One byte is held back from the buffer, and the string is built from n because readlink does
    // not terminate it; a failure (-1) or an empty target yields an empty string.
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    return n > 0 ? std::string(target, std::size_t(n)) : std::string();
}

// True when the process holds the controlling side of terminal number:
// an open multiplexer whose fdinfo names that terminal.
bool servesTerminal(const std::string& process, int number)
{
    const std::string fdFolder = process + "/fd";
    DIR* fds = ::opendir(fdFolder.c_str());
    if (!fds)
        return false;
    bool serves = false;
    // This must equal a whole fdinfo line, so terminal 3 does not match a line for terminal 31.
    const std::string wanted = "tty-index:\t" + std::to_string(number);
    while (const dirent* fd = ::readdir(fds)) {
        const std::string target = linkTarget(fdFolder + "/" + fd->d_name);
        // Only descriptors that link to the multiplexer device are examined; "." and ".." and
        // ordinary files give other or empty targets.
        if (target != "/dev/ptmx" && target != "/dev/pts/ptmx")
            continue;
        std::ifstream info(process + "/fdinfo/" + fd->d_name);
        for (std::string line; std::getline(info, line);)
            serves = serves || line == wanted;
        if (serves)
            break;
    }
    ::closedir(fds);
    return serves;
}

}  // namespace

std::optional<pid_t> simulatorServingLink(const std::string& linkPath)
{
    struct stat st {};
    if (::lstat(linkPath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return std::nullopt;
    const std::optional<int> number = terminalNumber(linkTarget(linkPath));
    // stat follows the link, so a link whose terminal device no longer exists counts as stale.
    if (!number || ::stat(linkPath.c_str(), &st) != 0)
        return std::nullopt;  // not a terminal, or one that is gone

    DIR* processes = ::opendir("/proc");
    if (!processes)
        return std::nullopt;
    std::optional<pid_t> owner;
    while (const dirent* entry = ::readdir(processes)) {
        pid_t pid = 0;
        const std::string_view name = entry->d_name;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
        // Entries such as "self" are not numbers and are skipped, as is this process, so a
        // simulator never finds itself.
        if (ec != std::errc() || end != name.data() + name.size() || pid == ::getpid())
            continue;
        const std::string process = "/proc/" + std::string(name);
        // The comm name must equal ro400-sim exactly before the costlier descriptor scan runs.
        if (firstLine(process + "/comm") == "ro400-sim" && servesTerminal(process, *number)) {
            owner = pid;
            break;
        }
    }
    ::closedir(processes);
    return owner;
}

}  // namespace ro400::sim
