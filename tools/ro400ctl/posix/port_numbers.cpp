// The highest COM number --port takes on Linux: COM1 to COM20, as the
// machine's ports are numbered (serial/port_names.h).
#include "tools/ro400ctl/port_choice.h"

namespace ro400::ctl {

const int kHighestComOption = kLastComNumber;

}  // namespace ro400::ctl
