#pragma once
// The configuration file: four text lines, each ended by CR LF.
//   1  "config"
//   2  field values at fixed positions, 35 characters
//   3  the five signal bytes as three-digit decimals, 20 characters
//   4  "AE081DDD12F256", the format marker
// Plain C++ on a snapshot of the window, so it is tested without widgets.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "params/config_snapshot.h"
#include "params/signal_boxes.h"

namespace ro400 {

inline constexpr std::string_view kConfigFirstLine = "config";
inline constexpr std::string_view kConfigMarkerLine = "AE081DDD12F256";
inline constexpr std::size_t kConfigFieldsLength = 35;
inline constexpr std::size_t kConfigSignalsLength = 20;

// Limits a file holds: both limit fields, every mains system (the 500 V
// upper limit reaches 580).
inline constexpr int kFileLimitLow = 340;
inline constexpr int kFileLimitHigh = 580;

using ConfigFileLines = std::array<std::string, 4>;

// The four lines for a configuration that passed the complete check.
ConfigFileLines encodeConfigLines(const ConfigSnapshot& config);

// The lines joined, each ended by CR LF.
std::string configFileText(const ConfigFileLines& lines);

// Window state that decoding depends on: a field whose separator is wrong
// is left unchanged, and the later fields then go by the old value.
struct DecodeContext {
    bool lineMonitorPresent = false;
    bool outputFixed = false;
};

// What opening a file applies. The members are in the order the window
// applies them; a member without value leaves its control unchanged.
struct DecodedConfigFile {
    // Line 1, line 4 and the lengths of lines 2 and 3 are right. When not,
    // nothing below is decoded.
    bool frameCorrect = false;
    // Every field and byte decoded; when false the window resets its fields.
    bool correct = false;

    std::optional<std::string> bst;    // decimal, no leading zeros
    std::optional<std::string> pgood;  // the four characters unchanged
    std::optional<std::string> uab;    // decimal, no leading zeros
    std::optional<bool> lineMonitorPresent;
    std::optional<bool> outputFixed;
    std::optional<int> trackBar;      // adjustable output: set point
    std::optional<std::string> umin;  // with line monitor; "" = out of range
    std::optional<std::string> umax;
    std::optional<bool> prog;
    std::optional<int> fusIndex;  // 0 constant current, 1 second mode
    // Then the window rebuilds the item list of fus, then applies the bytes.
    std::array<std::optional<std::uint8_t>, 5> signalBytes{};
};

DecodedConfigFile decodeConfigLines(const ConfigFileLines& lines, DecodeContext context);

// The boxes one signal byte sets. For the fifth byte the invert boxes are
// ticked only when the byte enables them, and spgEnabled says whether.
struct SignalByteTicks {
    std::vector<std::pair<int, bool>> ticks;  // index in kSignalBoxes, ticked
    std::optional<bool> spgEnabled;
};
SignalByteTicks ticksForSignalByte(SignalByte which, std::uint8_t value);

// A correct file applied onto the controls of a freshly started window, as a
// snapshot (for tools that work without the window). The set point is kept
// in the track bar's range 210..290 as the track bar keeps it.
ConfigSnapshot snapshotFromCorrectFile(const DecodedConfigFile& file);

// A file's bytes as its four lines. Lines end at LF; a CR right before the
// LF is not part of the line; a line is cut at kConfigLineBound bytes. Lines
// after the fourth are ignored, missing lines are empty.
inline constexpr std::size_t kConfigLineBound = 4096;
ConfigFileLines splitConfigLines(std::string_view data);

}  // namespace ro400
