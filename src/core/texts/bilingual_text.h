#pragma once
// Every text the user reads exists in German and English; this is the one
// shape they are kept in, from a status message to a whole explanation.
// Plain data, UTF-8, no toolkit.

#include <string_view>

namespace ro400 {

template <typename Text> struct Bilingual {
    Text german;
    Text english;

    constexpr const Text& in(bool english_) const { return english_ ? english : german; }
};

// A caption, message or hint.
using BilingualText = Bilingual<std::string_view>;

// A text that belongs to one control (its object name; a window's own name
// stands for its caption).
struct ControlText {
    std::string_view control;
    BilingualText text;

    constexpr std::string_view in(bool english) const { return text.in(english); }
};

}  // namespace ro400
