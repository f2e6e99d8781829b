#pragma once
// What the main window's panel and its copy in the instructions window share
// for screen readers: the signal boxes of each matrix row and the texts of
// the six warning marks. The row captions differ by window and are given by
// each. Plain data, UTF-8.

#include <array>
#include <string_view>

#include "widgets/accessible_names.h"

namespace ro400 {

inline constexpr int kPanelMatrixRows = 13;

// The boxes of each matrix row, in the columns Port1, Port2, Port3, Port4.
inline constexpr std::array<std::array<std::string_view, 4>, kPanelMatrixRows> kPanelMatrixBoxes{{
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
constexpr std::array<MatrixRow, kPanelMatrixRows> panelMatrix(
    const std::array<std::string_view, kPanelMatrixRows>& rowCaptions)
{
    std::array<MatrixRow, kPanelMatrixRows> rows{};
    for (int i = 0; i < kPanelMatrixRows; ++i)
        rows[i] = MatrixRow{rowCaptions[i], kPanelMatrixBoxes[i]};
    return rows;
}

// The warning marks by what they warn of.
inline constexpr std::array<ControlText, 6> kWarningMarkNames{{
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

}  // namespace ro400
