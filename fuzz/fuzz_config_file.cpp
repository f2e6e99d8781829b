// The configuration file as the user may hand it over: any bytes. The first
// input byte is the window's state that decoding depends on (bit 0: line
// monitor present, bit 1: fixed output); the rest is the file.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "fuzz/fuzz_check.h"
#include "configfile/config_file.h"
#include "disk/config_file_reader.h"

using namespace ro400;

namespace {

// The boxes each byte sets; a byte with only part of a three-bit group set
// (a hand-edited 44) ticks the same boxes as the full group the window saves.
bool sameTicks(const DecodedConfigFile& a, const DecodedConfigFile& b)
{
    for (int i = 0; i < 5; ++i) {
        if (a.signalBytes[i].has_value() != b.signalBytes[i].has_value())
            return false;
        if (!a.signalBytes[i])
            continue;
        const auto ta = ticksForSignalByte(static_cast<SignalByte>(i), *a.signalBytes[i]);
        const auto tb = ticksForSignalByte(static_cast<SignalByte>(i), *b.signalBytes[i]);
        if (ta.ticks != tb.ticks || ta.spgEnabled != tb.spgEnabled)
            return false;
    }
    return true;
}

bool sameDecoded(const DecodedConfigFile& a, const DecodedConfigFile& b)
{
    return a.frameCorrect == b.frameCorrect && a.correct == b.correct && a.bst == b.bst
           && a.pgood == b.pgood && a.uab == b.uab && a.lineMonitorPresent == b.lineMonitorPresent
           && a.outputFixed == b.outputFixed && a.trackBar == b.trackBar && a.umin == b.umin
           && a.umax == b.umax && a.prog == b.prog && a.fusIndex == b.fusIndex && sameTicks(a, b);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The same bytes through the file system and the bounded reader.
ConfigFileLines throughReader(const std::string& data)
{
    static const std::string path = "/tmp/ro400-fuzz-config-" + std::to_string(::getpid());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f != nullptr);
    FUZZ_CHECK(std::fwrite(data.data(), 1, data.size(), f) == data.size());
    std::fclose(f);
    const ConfigFileRead read = readConfigFile(path);
    ::unlink(path.c_str());
    FUZZ_CHECK(read.ok);
    return read.lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const DecodeContext context{(data[0] & 1) != 0, (data[0] & 2) != 0};
    const std::string file(reinterpret_cast<const char*>(data + 1), size - 1);

    const ConfigFileLines lines = splitConfigLines(file);
    for (const std::string& line : lines)
        FUZZ_CHECK(line.size() <= kConfigLineBound);
    if (file.size() <= kConfigReadBound)
        FUZZ_CHECK(throughReader(file) == lines);

    const DecodedConfigFile d = decodeConfigLines(lines, context);
    if (!d.frameCorrect)
        FUZZ_CHECK(!d.correct && !d.bst && !d.pgood && !d.fusIndex && !d.signalBytes[0]);
    if (!d.correct)
        return 0;

    // A correct file sets every control it carries.
    FUZZ_CHECK(d.bst && d.pgood && d.uab && d.lineMonitorPresent && d.outputFixed && d.prog
               && d.fusIndex);
    for (const auto& b : d.signalBytes)
        FUZZ_CHECK(b.has_value());
    FUZZ_CHECK(d.trackBar.has_value() == !*d.outputFixed);
    if (d.trackBar)
        FUZZ_CHECK(*d.trackBar >= 200 && *d.trackBar <= 299);
    FUZZ_CHECK(d.umin.has_value() == *d.lineMonitorPresent);
    FUZZ_CHECK(d.umax.has_value() == *d.lineMonitorPresent);
    FUZZ_CHECK(d.bst->size() <= 6 && d.uab->size() <= 3 && d.pgood->size() == 4);

    // Saved again and reopened, the file gives the same window. Only a
    // power-good text the field would take (two digits, a separator, a
    // digit) can be saved; position 10 of the file is not examined. A set
    // point outside the track bar's range comes back as the track bar
    // keeps it.
    const std::string& p = *d.pgood;
    if (isDigit(p[0]) && isDigit(p[1]) && (p[2] == '.' || p[2] == ',') && isDigit(p[3])) {
        const ConfigFileLines again = encodeConfigLines(snapshotFromCorrectFile(d));
        FUZZ_CHECK(again[1].size() == kConfigFieldsLength
                   && again[2].size() == kConfigSignalsLength);
        DecodedConfigFile reopened =
            decodeConfigLines(splitConfigLines(configFileText(again)), context);
        // Saving writes the separator as "."; the rest must be identical.
        FUZZ_CHECK(reopened.pgood && (*reopened.pgood)[2] == '.');
        (*reopened.pgood)[2] = p[2];
        DecodedConfigFile expected = d;
        if (expected.trackBar)
            expected.trackBar = std::clamp(*expected.trackBar, 210, 290);
        FUZZ_CHECK(sameDecoded(reopened, expected));
    }
    return 0;
}
