#pragma once
// How many characters the user may type into each field of the main window.
// Only typing is limited: the program itself may set longer texts (a
// read-out or a file can hold them), which the field checks then refuse.
// Every front end limits its fields from this one table.

#include <array>
#include <string_view>

namespace ro400 {

struct TypingLimit {
    std::string_view field;
    int length;
};

inline constexpr std::array<TypingLimit, 8> kTypingLimits{{
    {"bst", 6},
    {"pgood", 4},
    {"uab", 3},
    {"umin", 3},
    {"umax", 3},
    {"fehler1", 2},
    {"fehler4", 5},
    {"comport", 2},  // the port list's own text
}};

}  // namespace ro400
