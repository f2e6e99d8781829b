#pragma once
// What screen readers announce for the instructions window's controls,
// named after the window's own captions like the main window's. Plain
// data, UTF-8.

#include <array>

#include "widgets/panel_accessible_texts.h"

namespace ro400 {

inline constexpr std::array<CaptionedControl, 8> kInstructionCaptionedFields{{
    {"comport", "port_a"},
    {"bst", "bst_a"},
    {"pgood", "pgood_a"},
    {"fus_a", "ueab_a"},
    {"uab_a", "ueab_time_a"},
    {"umin", "min_uin_a"},
    {"umax", "max_uin_a"},
    {"TrackBar1", "uout_text_l"},
}};

// Columns Port1, Port2, Port3, Port4.
inline constexpr std::array<std::string_view, 4> kInstructionPortHeadings{"Port1_a", "StaticText2",
                                                                          "StaticText1", "Port4_a"};

inline constexpr auto kInstructionMatrix =
    panelMatrix({"f1_a", "f2_a", "f3_a", "f4_a", "f5_a", "f6_a", "f7_a", "f8_a", "f9_a", "f10_a",
                 "f11_a", "f12_a", "f13_a"});

inline constexpr std::array<ControlText, 1> kInstructionAccessibleNames{{
    {"Image1", "RO400-Banner", "RO400 banner"},
}};

// The six fields with hints are described by them. The area at the top
// right is where a click's explanation appears.
inline constexpr std::array<ControlText, 1> kInstructionAccessibleDescriptions{{
    {"ueberschrift", "Erläuterung des zuletzt angeklickten Feldes",
     "Explanation of the field clicked last"},
}};

inline constexpr AccessibleTexts kInstructionAccessibleTexts{
    kInstructionCaptionedFields, kInstructionPortHeadings,           kInstructionMatrix,
    kInstructionAccessibleNames, kInstructionAccessibleDescriptions, kWarningMarkNames};

}  // namespace ro400
