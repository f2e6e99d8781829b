#pragma once
// What screen readers announce for the about window's pictures and links.
// The window shows the same texts in both languages; these follow the
// language selected when it is shown. Plain data, UTF-8.

#include <array>

#include "widgets/accessible_names.h"

namespace ro400 {

inline constexpr std::array<ControlText, 2> kAboutAccessibleNames{{
    {"Image1", "RO400-Banner", "RO400 banner"},
    {"Image2", "Herstellerlogo", "Maker's logo"},
}};

inline constexpr std::array<ControlText, 2> kAboutAccessibleDescriptions{{
    {"StaticText7", "E-Mail an den Hersteller schreiben", "Write an e-mail to the maker"},
    {"StaticText8", "Internetseite des Herstellers öffnen", "Open the maker's web site"},
}};

inline constexpr AccessibleTexts kAboutAccessibleTexts{
    {}, {"", "", "", ""}, {}, kAboutAccessibleNames, kAboutAccessibleDescriptions, {}};

}  // namespace ro400
