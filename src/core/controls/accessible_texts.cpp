#include "controls/accessible_texts.h"

namespace ro400::controls {

namespace {

constexpr int kMatrixRows = 13;

// The boxes of each matrix row, in the columns Port1, Port2, Port3, Port4:
// the main window's panel and its copy in the instructions window share them.
constexpr std::array<std::array<std::string_view, 4>, kMatrixRows> kMatrixBoxes{{
    {"portx_01", "CheckBox2", "CheckBox1", "portx_80"},
    {"port1_byte2_40", "CheckBox4", "CheckBox3", "port2_byte2_40"},
    {"port1_byte2_20", "CheckBox6", "CheckBox5", "port2_byte2_20"},
    {"port1_byte2_08", "CheckBox8", "CheckBox7", "port2_byte2_08"},
    {"port1_byte1_01", "CheckBox10", "CheckBox9", "port2_byte1_01"},
    {"port1_byte1_08", "CheckBox12", "CheckBox11", "port2_byte1_08"},
    {"port1_byte1_40", "CheckBox14", "CheckBox13", "port2_byte1_40"},
    {"port1_byte1_80", "CheckBox16", "CheckBox15", "port2_byte1_80"},
    {"portx_02", "CheckBox24", "CheckBox23", "portx_04"},
    {"port1_byte2_01", "CheckBox18", "CheckBox17", "port2_byte2_01"},
    {"port1_byte2_80", "CheckBox20", "CheckBox19", "port2_byte2_80"},
    {"port1_byte2_10", "CheckBox22", "CheckBox21", "port2_byte2_10"},
    {"spg1", "CheckBox26", "CheckBox25", "spg4"},
}};

// A window's matrix: its row captions beside the shared boxes.
constexpr std::array<MatrixRow, kMatrixRows> panelMatrix(
    const std::array<std::string_view, kMatrixRows>& rowCaptions)
{
    std::array<MatrixRow, kMatrixRows> rows{};
    for (int i = 0; i < kMatrixRows; ++i)
        rows[i] = MatrixRow{rowCaptions[i], kMatrixBoxes[i]};
    return rows;
}

// The warning marks by what they warn of; the same in both panels.
constexpr std::array<ControlText, 6> kWarningMarkNames{{
    {"bst_warnung",
     {"Betriebsstundensignalgeber: ungültiger Wert", "Maintenance interval: invalid value"}},
    {"pgood_warnung",
     {"Power Good Schwellwert: ungültiger Wert", "Power good threshold: invalid value"}},
    {"fus0_warnung", {"Überstromverhalten: keine Auswahl", "Over-current mode: nothing selected"}},
    {"fus_warnung",
     {"Überstromabschaltzeit: ungültiger Wert", "Over-current switch off time: invalid value"}},
    {"umin_warnung",
     {"Minimale Eingangsspannung: ungültiger Wert", "Min. input voltage threshold: invalid value"}},
    {"umax_warnung",
     {"Maximale Eingangsspannung: ungültiger Wert", "Max. input voltage threshold: invalid value"}},
}};

// ---- The main window ----

constexpr std::array<CaptionedControl, 8> kMainCaptionedFields{{
    {"comport", "port_text"},
    {"bst", "bst_text"},
    {"pgood", "pgood_text"},
    {"fus", "ueab_text"},
    {"uab", "ueabzeit_text"},
    {"umin", "min_uin_text"},
    {"umax", "max_uin_text"},
    {"TrackBar1", "uout_text"},
}};

constexpr auto kMainMatrix =
    panelMatrix({"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12", "f13"});

// The flags name their language in that language, so a user who does not
// read the other one still finds theirs.
constexpr std::array<ControlText, 3> kMainNames{{
    {"deutsch", {"Deutsch", "Deutsch"}},
    {"englisch", {"English", "English"}},
    {"Image1", {"RO400-Banner", "RO400 banner"}},
}};

// pgood and uab are described by their hints.
constexpr std::array<ControlText, 6> kMainDescriptions{{
    {"deutsch", {"Oberfläche auf Deutsch umschalten", "Switch the interface to German"}},
    {"englisch", {"Oberfläche auf Englisch umschalten", "Switch the interface to English"}},
    {"Label9", {"Statuszeile", "Status line"}},
    {"sw", {"Softwareversion des Netzgeräts", "Software version of the supply"}},
    {"Uout", {"Eingestellte Ausgangsspannung", "Output voltage set point"}},
    {"TrackBar1",
     {"Sollwert in Zehntel Volt (240 = 24,0 V)", "Set point in tenths of a volt (240 = 24.0 V)"}},
}};

constexpr AccessibleTexts kMain{
    kMainCaptionedFields, {"Port1", "StaticText2", "StaticText1", "Port4"},
    kMainMatrix,          kMainNames,
    kMainDescriptions,    kWarningMarkNames};

// ---- The instructions window, named after its own captions ----

constexpr std::array<CaptionedControl, 8> kInstructionCaptionedFields{{
    {"comport", "port_a"},
    {"bst", "bst_a"},
    {"pgood", "pgood_a"},
    {"fus_a", "ueab_a"},
    {"uab_a", "ueab_time_a"},
    {"umin", "min_uin_a"},
    {"umax", "max_uin_a"},
    {"TrackBar1", "uout_text_l"},
}};

constexpr auto kInstructionMatrix =
    panelMatrix({"f1_a", "f2_a", "f3_a", "f4_a", "f5_a", "f6_a", "f7_a", "f8_a", "f9_a", "f10_a",
                 "f11_a", "f12_a", "f13_a"});

constexpr std::array<ControlText, 1> kInstructionNames{{
    {"Image1", {"RO400-Banner", "RO400 banner"}},
}};

// The six fields with hints are described by them. The area at the top
// right is where a click's explanation appears.
constexpr std::array<ControlText, 1> kInstructionDescriptions{{
    {"ueberschrift",
     {"Erläuterung des zuletzt angeklickten Feldes", "Explanation of the field clicked last"}},
}};

constexpr AccessibleTexts kInstructions{
    kInstructionCaptionedFields, {"Port1_a", "StaticText2", "StaticText1", "Port4_a"},
    kInstructionMatrix,          kInstructionNames,
    kInstructionDescriptions,    kWarningMarkNames};

// ---- The about window: the same texts in both languages on the window;
// these follow the language selected when it is shown ----

constexpr std::array<ControlText, 2> kAboutNames{{
    {"Image1", {"RO400-Banner", "RO400 banner"}},
    {"Image2", {"Herstellerlogo", "Maker's logo"}},
}};

constexpr std::array<ControlText, 2> kAboutDescriptions{{
    {"StaticText7", {"E-Mail an den Hersteller schreiben", "Write an e-mail to the maker"}},
    {"StaticText8", {"Internetseite des Herstellers öffnen", "Open the maker's web site"}},
}};

constexpr AccessibleTexts kAbout{{}, {}, {}, kAboutNames, kAboutDescriptions, {}};

}  // namespace

const AccessibleTexts& accessibleTexts(Window window)
{
    switch (window) {
    case Window::lcd: return kMain;
    case Window::anleitung: return kInstructions;
    case Window::Info: break;
    }
    return kAbout;
}

}  // namespace ro400::controls
