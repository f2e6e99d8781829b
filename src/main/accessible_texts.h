#pragma once
// What screen readers announce for the main window's controls. Fields and
// signal boxes are named after their visible captions; the controls without
// a caption take their texts from the tables below. Plain data, UTF-8.

#include <array>

#include "widgets/accessible_names.h"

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

inline constexpr std::array<MatrixRow, 13> kMainMatrix{{
    {"f1", {"portx_01", "CheckBox2", "CheckBox1", "portx_80"}},
    {"f2", {"port1_byte2_40", "CheckBox4", "CheckBox3", "port2_byte2_40"}},
    {"f3", {"port1_byte2_20", "CheckBox6", "CheckBox5", "port2_byte2_20"}},
    {"f4", {"port1_byte2_08", "CheckBox8", "CheckBox7", "port2_byte2_08"}},
    {"f5", {"port1_byte1_01", "CheckBox10", "CheckBox9", "port2_byte1_01"}},
    {"f6", {"port1_byte1_08", "CheckBox12", "CheckBox11", "port2_byte1_08"}},
    {"f7", {"port1_byte1_40", "CheckBox14", "CheckBox13", "port2_byte1_40"}},
    {"f8", {"port1_byte1_80", "CheckBox16", "CheckBox15", "port2_byte1_80"}},
    {"f9", {"portx_02", "CheckBox24", "CheckBox23", "portx_04"}},
    {"f10", {"port1_byte2_01", "CheckBox18", "CheckBox17", "port2_byte2_01"}},
    {"f11", {"port1_byte2_80", "CheckBox20", "CheckBox19", "port2_byte2_80"}},
    {"f12", {"port1_byte2_10", "CheckBox22", "CheckBox21", "port2_byte2_10"}},
    {"f13", {"spg1", "CheckBox26", "CheckBox25", "spg4"}},
}};

// The flags name their language in that language, so a user who does not
// read the other one still finds theirs.
inline constexpr std::array<ControlText, 9> kMainAccessibleNames{{
    {"deutsch", "Deutsch", "Deutsch"},
    {"englisch", "English", "English"},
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

inline constexpr AccessibleTexts kMainAccessibleTexts{kMainCaptionedFields, kMainPortHeadings,
                                                      kMainMatrix, kMainAccessibleNames,
                                                      kMainAccessibleDescriptions};

}  // namespace ro400
