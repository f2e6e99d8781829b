/*
 * Maps a device path to the single resolved path that names its device.
 */
#include "serial/device_identity.h"

#include <climits>
#include <cstdlib>

namespace ro400 {

std::string devicePathResolved(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace ro400
