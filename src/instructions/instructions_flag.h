#pragma once

#include <cstdint>

namespace ro400 {

// 0 = the instructions window still has to take over the current language;
// 1 = it has done so while visible. Set to 0 by every language switch.
extern std::uint8_t instructions_language_current;

}  // namespace ro400
