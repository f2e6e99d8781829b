#pragma once
// The 26 editable tick boxes of the signal-port matrix (Port1 and Port4
// columns) and where each one lives in the five signal bytes that both the
// supply and the configuration file use.

#include <array>
#include <cstdint>
#include <string_view>

namespace ro400 {

// Index of a signal byte in the five-byte block.
enum SignalByte : std::uint8_t {
    Port1Byte1 = 0,
    Port1Byte2 = 1,
    Port4Byte1 = 2,
    Port4Byte2 = 3,
    CommonByte = 4,
};

struct SignalBox {
    std::string_view name;  // control name in the main window
    int row;                // matrix row 1..13 (f1..f13)
    bool port4;             // false: Port1 column, true: Port4 column
    SignalByte byte;
    std::uint8_t mask;    // bit group; a box is ticked when any bit is set
    bool lineMonitorRow;  // enabled only on supplies with a line monitor
};

inline constexpr int kSignalBoxCount = 26;

// Matrix order: row by row, the Port1 box before the Port4 box.
inline constexpr std::array<SignalBox, kSignalBoxCount> kSignalBoxes{{
    {"portx_01", 1, false, CommonByte, 0x01, false},
    {"portx_80", 1, true, CommonByte, 0x80, false},
    {"port1_byte2_40", 2, false, Port1Byte2, 0x40, false},
    {"port2_byte2_40", 2, true, Port4Byte2, 0x40, false},
    {"port1_byte2_20", 3, false, Port1Byte2, 0x20, false},
    {"port2_byte2_20", 3, true, Port4Byte2, 0x20, false},
    {"port1_byte2_08", 4, false, Port1Byte2, 0x08, false},
    {"port2_byte2_08", 4, true, Port4Byte2, 0x08, false},
    {"port1_byte1_01", 5, false, Port1Byte1, 0x07, true},
    {"port2_byte1_01", 5, true, Port4Byte1, 0x07, true},
    {"port1_byte1_08", 6, false, Port1Byte1, 0x38, true},
    {"port2_byte1_08", 6, true, Port4Byte1, 0x38, true},
    {"port1_byte1_40", 7, false, Port1Byte1, 0x40, true},
    {"port2_byte1_40", 7, true, Port4Byte1, 0x40, true},
    {"port1_byte1_80", 8, false, Port1Byte1, 0x80, true},
    {"port2_byte1_80", 8, true, Port4Byte1, 0x80, true},
    {"portx_02", 9, false, CommonByte, 0x02, true},
    {"portx_04", 9, true, CommonByte, 0x04, true},
    {"port1_byte2_01", 10, false, Port1Byte2, 0x07, true},
    {"port2_byte2_01", 10, true, Port4Byte2, 0x07, true},
    {"port1_byte2_80", 11, false, Port1Byte2, 0x80, true},
    {"port2_byte2_80", 11, true, Port4Byte2, 0x80, true},
    {"port1_byte2_10", 12, false, Port1Byte2, 0x10, true},
    {"port2_byte2_10", 12, true, Port4Byte2, 0x10, true},
    {"spg1", 13, false, CommonByte, 0x08, false},
    {"spg4", 13, true, CommonByte, 0x10, false},
}};

// Positions of the two invert boxes in kSignalBoxes.
inline constexpr int kSpg1Index = 24;
inline constexpr int kSpg4Index = 25;

// Common-byte bit that says the invert boxes are available (read-out and file).
inline constexpr std::uint8_t kSpgEnabledBit = 0x20;

using SignalTicks = std::array<bool, kSignalBoxCount>;
using SignalBytes = std::array<std::uint8_t, 5>;

// Sum of the group values of the ticked boxes (bit 5 of the common byte is
// never set here; the file adds it for the enabled invert boxes).
SignalBytes signalBytesFromTicks(const SignalTicks& ticks);

// A box is ticked when its byte has any bit of its group set. The invert
// boxes are read like the others; callers apply the enable bit.
SignalTicks ticksFromSignalBytes(const SignalBytes& bytes);

// Index of a box by control name, or -1.
int signalBoxIndex(std::string_view name);

}  // namespace ro400
