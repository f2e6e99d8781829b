#pragma once
// What ro400ctl's main needs of the platform before the commands: its
// arguments as UTF-8. posix/ and windows/ hold the two sides.

#include <string>
#include <vector>

namespace ro400::ctl {

// The arguments after the program's name, in UTF-8 (Windows hands them
// over in UTF-16; on Linux they are taken as they are). Also readies the
// console for UTF-8 output where it needs that.
std::vector<std::string> programArguments(int argc, char** argv);

}  // namespace ro400::ctl
