#pragma once
// Program-wide flags shared by the main window and the instructions window.

#include <cstdint>

namespace ro400 {

// 1 = English texts, any other value = German texts.
extern std::uint8_t english_active;

inline bool englishActive() { return english_active == 1; }

}  // namespace ro400
