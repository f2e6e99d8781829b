/*
 * Reads this process's resident memory from the VmRSS line of /proc/self/status and counts its
 * open descriptors by listing /proc/self/fd; each returns -1 when its /proc entry cannot be
 * opened.
 */
#include "bench/process_usage.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>

namespace ro400::bench {

long residentKb()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            // The figure is in kB; if no number follows the tag, kb keeps its -1.
            std::sscanf(line + 6, "%ld", &kb);
            break;
        }
    std::fclose(f);
    return kb;
}

int openDescriptors()
{
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.')
            ++count;
    ::closedir(dir);
    return count - 1;  // the directory stream itself
}

}  // namespace ro400::bench
