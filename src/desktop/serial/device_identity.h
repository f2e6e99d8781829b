#pragma once
// Which device a port's path leads to: a symbolic link and its target, or
// /dev/pts/5 and /dev/pts/../pts/5, are one port and must share one lock.

#include <string>

namespace ro400 {

// The path with every link and "." or ".." resolved; the path as given
// when it cannot be resolved (it does not exist).
std::string devicePathResolved(const std::string& path);

}  // namespace ro400
