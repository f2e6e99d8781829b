#pragma once
// The port numbers of the port list: COM1 to COM20.

namespace ro400 {

inline constexpr int kFirstComNumber = 1;
inline constexpr int kLastComNumber = 20;

}  // namespace ro400
