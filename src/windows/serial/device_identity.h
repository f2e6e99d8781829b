#pragma once
// Which port a name leads to: "com3", "COM3" and "\\.\COM3" are one port
// and must share one claim.

#include <string>

namespace ro400 {

// The port's device path ("\\.\COM3") for any way of writing it.
std::string devicePathResolved(const std::string& path);

}  // namespace ro400
