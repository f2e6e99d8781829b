/*
 * Converts a configuration snapshot to a four-line text file and back. encodeConfigLines writes a
 * fixed-position field line and a signal-byte line between two constant lines, and configFileText
 * joins them with CRLF. splitConfigLines cuts raw data into four bounded lines. decodeConfigLines
 * checks each field by its separator and digits at fixed 1-based positions, and
 * snapshotFromCorrectFile fills a default snapshot with the fields that decoded. A field that
 * fails stays unset and marks the file incorrect, while the other fields still decode.
 */
#include "configfile/config_file.h"

#include <algorithm>

#include "params/text_length.h"

namespace ro400 {

namespace {

// Right-aligned, left-filled with "0". The fieldLine' maximum lengths keep
// texts within the width; a longer text is cut on the left so every later
// position stays where it belongs.
std::string leftFilled(std::string_view text, std::size_t width)
{
    // For example, "1234567" at width 6 gives "234567", and "42" gives "000042".
    if (text.size() >= width)
        return std::string(text.substr(text.size() - width));
    return std::string(width - text.size(), '0') + std::string(text);
}

std::string threeDigits(int value) { return leftFilled(std::to_string(value), 3); }

// A limit the file can hold: three digits in 340..580, else "000".
std::string limitText(std::string_view text)
{
    if (text.size() != 3 || !allDigits(text))
        return "000";
    // allDigits has already ensured three digits, so stoi cannot throw here.
    const int value = std::stoi(std::string(text));
    return value >= kFileLimitLow && value <= kFileLimitHigh ? std::string(text) : "000";
}

// Decimal value of the digits at [pos, pos + count) of a line, or no value
// when any of them is not a digit.
std::optional<int> digitsAt(std::string_view line, std::size_t pos, std::size_t count)
{
    const std::string_view digits = line.substr(pos, count);
    // Near the line's end the view can be shorter than count, and that also fails.
    if (digits.size() != count || !allDigits(digits))
        return std::nullopt;
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// Character at a 1-based position, as the file layout counts.
char at(std::string_view line, std::size_t position) { return line[position - 1]; }

}  // namespace

ConfigFileLines encodeConfigLines(const ConfigSnapshot& c)
{
    std::string fieldLine;
    fieldLine += leftFilled(c.bst, 6) + ",";
    // pgood as volts "." tenths; "22" and "22," are written as 22.0.
    const std::string pgood = c.pgood.size() >= 2 ? c.pgood : leftFilled(c.pgood, 2);
    fieldLine += pgood.substr(0, 2) + "." + (pgood.size() == 4 ? pgood.substr(3, 1) : "0") + ",";
    fieldLine += std::string(c.fusIndex == 0 ? "0" : "1") + ",";
    fieldLine += leftFilled(c.uab, 3) + ",";
    fieldLine += std::string(c.lineMonitorPresent ? "1" : "0") + ",";
    fieldLine += limitText(c.umin) + ",";
    fieldLine += limitText(c.umax) + ",";
    fieldLine += std::string(c.prog == Tick::Ticked ? "1" : "0") + ",";
    fieldLine += std::string(c.outputFixed ? "1" : "0") + ",";
    if (c.outputFixed) {
        fieldLine += "--";
    } else {
        // The track bar keeps 210..290; clamp so the set point stays two digits.
        int setPoint = c.trackBar - 200;
        // For example, trackBar 245 writes "45", while 195 would write "00" and 310 would write
        // "99".
        setPoint = setPoint < 0 ? 0 : (setPoint > 99 ? 99 : setPoint);
        fieldLine += leftFilled(std::to_string(setPoint), 2);
    }
    fieldLine += ";";

    SignalBytes bytes = signalBytesFromTicks(c.boxes);
    // The SPG enable bit shares the common byte with box bits and is OR'd in after the boxes are
    // packed.
    if (c.spgEnabled)
        bytes[CommonByte] |= kSpgEnabledBit;
    std::string signalLine;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        signalLine += threeDigits(bytes[i]) + (i + 1 < bytes.size() ? "," : ";");

    return {std::string(kConfigFirstLine), fieldLine, signalLine, std::string(kConfigMarkerLine)};
}

std::string configFileText(const ConfigFileLines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

DecodedConfigFile decodeConfigLines(const ConfigFileLines& lines, DecodeContext context)
{
    DecodedConfigFile d;
    const std::string_view fieldLine = lines[1];
    const std::string_view signalLine = lines[2];
    // Decoding goes on only when both constant lines match and both data lines reach their minimum
    // lengths.
    d.frameCorrect = lines[0] == kConfigFirstLine && lines[3] == kConfigMarkerLine
                     && fieldLine.size() >= kConfigFieldsLength
                     && signalLine.size() >= kConfigSignalsLength;
    if (!d.frameCorrect)
        return d;

    bool correct = true;
    // A field counts only when its separator is right and its digits are
    // digits; otherwise it stays unchanged and the file is incorrect.
    auto separatorAt = [&](std::size_t position, char expected) {
        const bool ok = at(fieldLine, position) == expected;
        correct = correct && ok;
        return ok;
    };
    auto numberAt = [&](std::size_t position, std::size_t count) {
        // Positions are 1-based as in the layout, while digitsAt takes a 0-based offset, hence the
        // minus one.
        const std::optional<int> value = digitsAt(fieldLine, position - 1, count);
        correct = correct && value.has_value();
        return value;
    };

    // Hours sit at positions 1 to 6 with a comma at 7; "000123" decodes to "123", dropping the
    // filling zeros.
    if (separatorAt(7, ',')) {
        if (const auto hours = numberAt(1, 6))
            d.bst = std::to_string(*hours);
    }
    if (separatorAt(12, ','))
        d.pgood = std::string(fieldLine.substr(7, 4));
    if (separatorAt(18, ',')) {
        if (const auto seconds = numberAt(15, 3))
            d.uab = std::to_string(*seconds);
    }
    if (separatorAt(20, ','))
        d.lineMonitorPresent = at(fieldLine, 19) != '0';
    // Later fields depend on the line monitor: the file's own flag is used when it decoded, else
    // the caller's context.
    const bool lineMonitor = d.lineMonitorPresent.value_or(context.lineMonitorPresent);

    if (separatorAt(32, ','))
        d.outputFixed = at(fieldLine, 31) == '1';
    // A fixed output writes "--" in place of the set point, so positions 33 and 34 are read only
    // for an adjustable output; "45" gives trackBar 245.
    if (!d.outputFixed.value_or(context.outputFixed)) {
        if (separatorAt(35, ';')) {
            if (const auto setPoint = numberAt(33, 2))
                d.trackBar = 200 + *setPoint;
        }
    }

    // The limits' separators count whether or not the line monitor is there.
    auto limitAt = [&](std::size_t position, std::optional<std::string>& target) {
        // The separator is checked even without a line monitor, so a bad separator still marks the
        // file incorrect; without a line monitor the value stays unset.
        if (!separatorAt(position + 3, ',') || !lineMonitor)
            return;
        const auto volts = numberAt(position, 3);
        if (!volts)
            return;
        // An out-of-range limit becomes empty text rather than staying unset: "300" gives "" and
        // marks the file incorrect.
        if (*volts >= kFileLimitLow && *volts <= kFileLimitHigh) {
            target = std::to_string(*volts);
        } else {
            target = std::string();
            correct = false;
        }
    };
    limitAt(21, d.umin);
    limitAt(25, d.umax);

    if (separatorAt(30, ','))
        d.prog = at(fieldLine, 29) == '1';
    // Any character other than '0' reads as index 1, matching encode, which writes only "0" or
    // "1".
    if (separatorAt(14, ','))
        d.fusIndex = at(fieldLine, 13) == '0' ? 0 : 1;

    for (std::size_t i = 0; i < d.signalBytes.size(); ++i) {
        const std::size_t start = i * 4;
        const char separator = i + 1 < d.signalBytes.size() ? ',' : ';';
        const std::optional<int> value =
            signalLine[start + 3] == separator ? digitsAt(signalLine, start, 3) : std::nullopt;
        if (value)
            d.signalBytes[i] = static_cast<std::uint8_t>(*value % 256);
        else
            correct = false;
    }

    d.correct = correct;
    return d;
}

SignalByteTicks ticksForSignalByte(SignalByte which, std::uint8_t value)
{
    SignalByteTicks result;
    // The SPG boxes count as ticked only while the enable bit is also set, so clearing that bit
    // unticks both.
    const bool spgEnabled = (value & kSpgEnabledBit) != 0;
    for (int i = 0; i < kSignalBoxCount; ++i) {
        const SignalBox& box = kSignalBoxes[i];
        if (box.byte != which)
            continue;
        bool ticked = (value & box.mask) != 0;
        if (i == kSpg1Index || i == kSpg4Index)
            ticked = ticked && spgEnabled;
        result.ticks.emplace_back(i, ticked);
    }
    // Only the common byte carries the enable flag, so other bytes leave spgEnabled unset.
    if (which == CommonByte)
        result.spgEnabled = spgEnabled;
    return result;
}

ConfigSnapshot snapshotFromCorrectFile(const DecodedConfigFile& d)
{
    ConfigSnapshot c;
    c.bst = d.bst.value_or(c.bst);
    c.pgood = d.pgood.value_or(c.pgood);
    c.uab = d.uab.value_or(c.uab);
    c.lineMonitorPresent = d.lineMonitorPresent.value_or(c.lineMonitorPresent);
    c.outputFixed = d.outputFixed.value_or(c.outputFixed);
    if (d.trackBar)
        c.trackBar = std::clamp(*d.trackBar, 210, 290);
    c.umin = d.umin.value_or(c.umin);
    c.umax = d.umax.value_or(c.umax);
    if (d.prog)
        c.prog = *d.prog ? Tick::Ticked : Tick::Unticked;
    c.fusIndex = d.fusIndex.value_or(c.fusIndex);
    for (int b = 0; b < int(d.signalBytes.size()); ++b) {
        // A signal byte that failed to decode leaves its boxes at the snapshot defaults.
        if (!d.signalBytes[b])
            continue;
        const SignalByteTicks t = ticksForSignalByte(static_cast<SignalByte>(b), *d.signalBytes[b]);
        for (const auto& [index, ticked] : t.ticks)
            c.boxes[index] = ticked;
        if (t.spgEnabled)
            c.spgEnabled = *t.spgEnabled;
    }
    return c;
}

ConfigFileLines splitConfigLines(std::string_view data)
{
    ConfigFileLines lines;
    std::size_t index = 0;
    // This counts characters dropped beyond kConfigLineBound as well, so the CR check knows
    // whether the CR was stored.
    std::size_t seen = 0;  // characters of the current line, stored or cut
    char previous = 0;
    for (char c : data) {
        std::string& line = lines[index];
        if (c == '\n') {
            // Drop the CR before the LF, but only when it was stored.
            if (previous == '\r' && seen <= kConfigLineBound)
                line.pop_back();
            // Data after the fourth LF is ignored, and with fewer lines the rest stay empty; a
            // last line without an LF keeps a trailing CR.
            if (++index == lines.size())
                break;
            seen = 0;
            previous = 0;
            continue;
        }
        if (seen++ < kConfigLineBound)
            line += c;
        previous = c;
    }
    return lines;
}

}  // namespace ro400
