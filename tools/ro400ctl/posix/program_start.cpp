/*
 * Hands over the arguments after the program's name unchanged.
 */
#include "tools/ro400ctl/program_start.h"

namespace ro400::ctl {

std::vector<std::string> programArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace ro400::ctl
