// The highest COM number --port takes on Windows: COMn is the port Windows
// calls COMn (1 to 256), unless --map lets it open another device name.
#include "tools/ro400ctl/port_choice.h"

namespace ro400::ctl {

const int kHighestComOption = 256;

}  // namespace ro400::ctl
