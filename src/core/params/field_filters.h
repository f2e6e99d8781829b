#pragma once
// Edit-time filters: run on every change of a field's text, they decide
// whether the text stays and whether the field's warning mark shows.

#include <cstddef>
#include <string_view>

namespace ro400 {

enum class FilterAction {
    None,              // leave text and mark as they are
    HideMark,          // text accepted
    ShowMark,          // text stays (it is already empty), mark shown
    EmptyAndShowMark,  // text refused: empty the field, show the mark
};

struct FilterVerdict {
    FilterAction action = FilterAction::None;
    bool setsInputError = false;  // set input_error to 1

    bool operator==(const FilterVerdict&) const = default;
};

// bst (maxLength 6), uab, umin, umax (maxLength 3): digits only. An empty
// text or one longer than the field allows changes nothing. Never sets
// input_error.
FilterVerdict digitFilter(std::string_view text, std::size_t maxLength);

// pgood: two digits, then optionally "." or ",", then optionally one digit,
// checked by length. Emptying the field re-runs the filter on the empty
// text, which then sets input_error, so every refusal ends with it set.
FilterVerdict pgoodFilter(std::string_view text);

}  // namespace ro400
