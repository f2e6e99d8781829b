#pragma once
// The supply's read-out reply (answer to 0xF8): its acceptance and the
// decoding of every configuration value it carries.

#include <optional>
#include <string>

#include "device/bytes.h"
#include "params/signal_boxes.h"

namespace ro400 {

inline const Bytes kReadoutRequest{0xF8};

// More than 30 bytes and ending in E4 02.
bool isReadoutReply(const Bytes& reply);

struct OutputVoltage {
    int tenths = 0;    // 100 x tens + 10 x units + tenths: the track-bar position
    std::string text;  // decimal comma, shortest form: "24,5 Vdc", "24 Vdc"
};

struct Readout {
    std::string bst;  // decimal, no leading zeros
    std::string uab;
    bool constantCurrent = false;  // fus item 0; otherwise item 1
    bool prog = false;
    int pgoodTenths = 0;  // 0: the field keeps its empty text
    SignalBytes signalBytes{};
    SignalTicks ticks{};  // invert boxes already cleared when not enabled
    bool spgEnabled = false;
    // Present only for supplies with line monitor.
    std::optional<std::string> umin, umax;
    // Present when the reply's tail carries the set value.
    std::optional<OutputVoltage> outputVoltage;
    // The software-version display; absent when the version is not usable
    // (the display then stays as it was). UTF-8; bytes are read as Latin-1.
    std::optional<std::string> sw;
};

// Decodes an accepted read-out for the identified supply. Returns nothing
// when the reply is not a read-out or its check byte does not match.
std::optional<Readout> decodeReadout(const Bytes& reply, bool lineMonitorPresent,
                                     int voltageSystem);

// The output voltage from its two bytes (tens|units, tenths|unused).
OutputVoltage decodeOutputVoltage(std::uint8_t first, std::uint8_t second);

// The power-good text for a value in tenths: shortest form with the given
// decimal separator; a whole value gets ",0" appended (220 -> "22,0").
std::string pgoodText(int tenths, char decimalSeparator);

}  // namespace ro400
