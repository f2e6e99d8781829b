#pragma once
// COM port names: what a user types ("COM3", "com12"), the device path
// Windows opens ("\\.\COM12": the only form that reaches ports above
// COM9), and the short name messages show.

#include <string>

namespace ro400::windows {

// The device path for a port name; a device path is kept as it is.
std::string comDevicePath(const std::string& port);
// "COM12" for "\\.\COM12", "com12" or "COM12"; other names as given.
std::string comShortName(const std::string& port);

}  // namespace ro400::windows
