#pragma once
// The system's own words for a Windows error code, as messages quote them.

#include <string>

namespace ro400::windows {

// In UTF-8, without the full stop and line end Windows ends it with;
// "error N" where the system has no text.
std::string systemMessage(unsigned long error);

}  // namespace ro400::windows
