#include "params/field_filters.h"

#include "params/text_length.h"

namespace ro400 {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == ',' || c == '.'; }

}  // namespace

FilterVerdict digitFilter(std::string_view text, std::size_t maxLength)
{
    const std::size_t n = characterCount(text);
    if (n == 0 || n > maxLength)
        return {};
    if (allDigits(text))
        return {FilterAction::HideMark, false};
    return {FilterAction::EmptyAndShowMark, false};
}

FilterVerdict pgoodFilter(std::string_view text)
{
    const std::size_t n = characterCount(text);
    if (n == 0)
        return {FilterAction::ShowMark, true};
    if (n > 4)
        return {};
    // n equals the byte count from here on only for ASCII; a multi-byte
    // character fails the tests below in any case.
    bool accepted = text.size() == n && isDigit(text[0]);
    if (accepted && n >= 2)
        accepted = isDigit(text[1]);
    if (accepted && n >= 3)
        accepted = isSeparator(text[2]);
    if (accepted && n == 4)
        accepted = isDigit(text[3]);
    if (accepted)
        return {FilterAction::HideMark, false};
    return {FilterAction::EmptyAndShowMark, n == 1};
}

}  // namespace ro400
