#include "main/runtime_flags.h"

namespace ro400 {

std::uint8_t english_active = 0;

}  // namespace ro400
