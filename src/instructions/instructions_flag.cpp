/*
 * The flag starts at 0, so the instructions window still has to take over the language.
 */
#include "instructions/instructions_flag.h"

namespace ro400 {

std::uint8_t instructions_language_current = 0;

}  // namespace ro400
