#pragma once
// What screen readers announce for the main window's controls. Fields and
// signal boxes are named after their visible captions; the controls without
// a caption take their texts from the tables below. Plain data, UTF-8.

#include <array>

#include "widgets/panel_accessible_texts.h"

namespace ro400 {

inline constexpr std::array<CaptionedControl, 8> kMainCaptionedFields{{
    {"comport", "port_text"},
    {"bst", "bst_text"},
    {"pgood", "pgood_text"},
    {"fus", "ueab_text"},
    {"uab", "ueabzeit_text"},
    {"umin", "min_uin_text"},
    {"umax", "max_uin_text"},
    {"TrackBar1", "uout_text"},
}};

// Columns Port1, Port2, Port3, Port4.
inline constexpr std::array<std::string_view, 4> kMainPortHeadings{"Port1", "StaticText2",
                                                                   "StaticText1", "Port4"};

inline constexpr auto kMainMatrix =
    panelMatrix({"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13"});

// The flags name their language in that language, so a user who does not
// read the other one still finds theirs.
inline constexpr std::array<ControlText, 3> kMainAccessibleNames{{
    {"deutsch", "Deutsch", "Deutsch"},
    {"englisch", "English", "English"},
    {"Image1", "RO400-Banner", "RO400 banner"},
}};

// pgood and uab are described by their hints, which screen readers read
// when no description is set.
inline constexpr std::array<ControlText, 6> kMainAccessibleDescriptions{{
    {"deutsch", "Oberfläche auf Deutsch umschalten", "Switch the interface to German"},
    {"englisch", "Oberfläche auf Englisch umschalten", "Switch the interface to English"},
    {"Label9", "Statuszeile", "Status line"},
    {"sw", "Softwareversion des Netzgeräts", "Software version of the supply"},
    {"Uout", "Eingestellte Ausgangsspannung", "Output voltage set point"},
    {"TrackBar1", "Sollwert in Zehntel Volt (240 = 24,0 V)",
     "Set point in tenths of a volt (240 = 24.0 V)"},
}};

inline constexpr AccessibleTexts kMainAccessibleTexts{
    kMainCaptionedFields, kMainPortHeadings,           kMainMatrix,
    kMainAccessibleNames, kMainAccessibleDescriptions, kWarningMarkNames};

}  // namespace ro400
