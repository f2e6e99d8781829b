/*
 * Five tables, gathered into kInstructionAccessibleTexts, tie the instructions window's control
 * names to spoken texts. Captioned fields point to their caption label. The matrix rows point to
 * their caption and four boxes, and the controls without a caption get German and English names or
 * descriptions.
 */
#pragma once
// What screen readers announce for the instructions window's controls,
// named after the window's own captions like the main window's. Plain
// data, UTF-8.

#include <array>

#include "widgets/accessible_names.h"

namespace ro400 {

// Each entry pairs a control with the caption label it is named after, for example the slider
// TrackBar1 with uout_text_l.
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

// The box names match the main window's matrix and only the row captions carry the _a suffix. The
// boxes do not follow the row numbers, for example row f9 holds CheckBox24 and CheckBox23.
inline constexpr std::array<MatrixRow, 13> kInstructionMatrix{{
    {"f1_a", {"portx_01", "CheckBox2", "CheckBox1", "portx_80"}},
    {"f2_a", {"port1_byte2_40", "CheckBox4", "CheckBox3", "port2_byte2_40"}},
    {"f3_a", {"port1_byte2_20", "CheckBox6", "CheckBox5", "port2_byte2_20"}},
    {"f4_a", {"port1_byte2_08", "CheckBox8", "CheckBox7", "port2_byte2_08"}},
    {"f5_a", {"port1_byte1_01", "CheckBox10", "CheckBox9", "port2_byte1_01"}},
    {"f6_a", {"port1_byte1_08", "CheckBox12", "CheckBox11", "port2_byte1_08"}},
    {"f7_a", {"port1_byte1_40", "CheckBox14", "CheckBox13", "port2_byte1_40"}},
    {"f8_a", {"port1_byte1_80", "CheckBox16", "CheckBox15", "port2_byte1_80"}},
    {"f9_a", {"portx_02", "CheckBox24", "CheckBox23", "portx_04"}},
    {"f10_a", {"port1_byte2_01", "CheckBox18", "CheckBox17", "port2_byte2_01"}},
    {"f11_a", {"port1_byte2_80", "CheckBox20", "CheckBox19", "port2_byte2_80"}},
    {"f12_a", {"port1_byte2_10", "CheckBox22", "CheckBox21", "port2_byte2_10"}},
    {"f13_a", {"spg1", "CheckBox26", "CheckBox25", "spg4"}},
}};

// Each entry gives the control, its German text, then its English text. Unlike the main window's
// table, it has no entries for language flags.
inline constexpr std::array<ControlText, 7> kInstructionAccessibleNames{{
    {"Image1", "RO400-Banner", "RO400 banner"},
    {"bst_warnung", "Betriebsstundensignalgeber: ungültiger Wert",
     "Maintenance interval: invalid value"},
    {"pgood_warnung", "Power Good Schwellwert: ungültiger Wert",
     "Power good threshold: invalid value"},
    {"fus0_warnung", "Überstromverhalten: keine Auswahl", "Over-current mode: nothing selected"},
    {"fus_warnung", "Überstromabschaltzeit: ungültiger Wert",
     "Over-current switch off time: invalid value"},
    {"umin_warnung", "Minimale Eingangsspannung: ungültiger Wert",
     "Min. input voltage threshold: invalid value"},
    {"umax_warnung", "Maximale Eingangsspannung: ungültiger Wert",
     "Max. input voltage threshold: invalid value"},
}};

// The six fields with hints are described by them. The area at the top
// right is where a click's explanation appears.
inline constexpr std::array<ControlText, 1> kInstructionAccessibleDescriptions{{
    {"ueberschrift", "Erläuterung des zuletzt angeklickten Feldes",
     "Explanation of the field clicked last"},
}};

// The tables go in the same order as in kMainAccessibleTexts: captioned fields, headings, matrix,
// names, descriptions.
inline constexpr AccessibleTexts kInstructionAccessibleTexts{
    kInstructionCaptionedFields, kInstructionPortHeadings, kInstructionMatrix,
    kInstructionAccessibleNames, kInstructionAccessibleDescriptions};

}  // namespace ro400
