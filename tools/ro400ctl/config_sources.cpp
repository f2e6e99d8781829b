#include "config_sources.h"

#include <QSaveFile>
#include <algorithm>

#include "main/config_file.h"
#include "main/config_file_reader.h"

namespace ro400::ctl {

namespace {

// The track bar keeps its position inside 21.0 to 29.0 V.
int trackBarPosition(int tenths) { return std::clamp(tenths, 210, 290); }

// Names of the parts of a correct frame that did not decode.
std::string undecodedParts(const DecodedConfigFile& d)
{
    std::string parts;
    auto add = [&](bool missing, const char* name) {
        if (missing)
            parts += std::string(parts.empty() ? "" : ", ") + name;
    };
    add(!d.bst, "bst");
    add(!d.pgood, "pgood");
    add(!d.uab, "uab");
    add(!d.lineMonitorPresent, "line monitor");
    add(!d.outputFixed, "output variant");
    add(d.outputFixed == false && !d.trackBar, "output voltage set point");
    add(d.lineMonitorPresent == true && (!d.umin || d.umin->empty()), "umin");
    add(d.lineMonitorPresent == true && (!d.umax || d.umax->empty()), "umax");
    add(!d.prog, "prog");
    add(!d.fusIndex, "over-current mode");
    for (int i = 0; i < 5; ++i)
        add(!d.signalBytes[i], i < 4 ? "signal bytes" : "fifth signal byte");
    return parts;
}

}  // namespace

ConfigView viewFromLoad(const LoadedConfig& loaded)
{
    const Readout& r = loaded.readout;
    ConfigView view;
    ConfigSnapshot& c = view.config;
    c.bst = r.bst;
    c.uab = r.uab;
    c.fusIndex = r.constantCurrent ? 0 : 1;
    c.prog = r.prog ? Tick::Ticked : Tick::Unticked;
    // The file keeps only the digits, so the separator does not matter here.
    if (r.pgoodTenths != 0)
        c.pgood = pgoodText(r.pgoodTenths, ',');
    c.boxes = r.ticks;
    c.spgEnabled = r.spgEnabled;
    c.lineMonitorPresent = loaded.state.lineMonitor;
    c.outputFixed = loaded.state.outputFixed;
    if (loaded.state.lineMonitor) {
        c.umin = r.umin.value_or(std::string());
        c.umax = r.umax.value_or(std::string());
    }
    if (r.outputVoltage)
        c.trackBar = trackBarPosition(r.outputVoltage->tenths);
    view.hasLimits = loaded.state.lineMonitor;
    view.hasSetPoint = !loaded.state.outputFixed && r.outputVoltage.has_value();
    return view;
}

Outcome readConfigView(const std::string& path, ConfigView& view)
{
    const ConfigFileRead read = readConfigFile(path);
    if (!read.ok)
        return Outcome::failure(kExitUsage, "cannot read " + path + ": " + read.error);
    const DecodedConfigFile d = decodeConfigLines(read.lines, DecodeContext{});
    if (!d.frameCorrect)
        return Outcome::failure(
            kExitUsage, path + " is not a configuration file: it must have the lines \"config\", "
                            "the 35 field characters, the 20 signal characters and \""
                            + std::string(kConfigMarkerLine) + "\"");
    if (!d.correct)
        return Outcome::failure(kExitUsage, "incorrect file " + path + ": cannot read "
                                                + undecodedParts(d));

    const ConfigSnapshot c = snapshotFromCorrectFile(d);
    view.config = c;
    view.hasLimits = c.lineMonitorPresent;
    view.hasSetPoint = !c.outputFixed;
    return Outcome::success();
}

Outcome writeFileAtomically(const std::string& path, const std::string& text)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::failure(kExitUsage, "cannot write " + path + ": "
                                                + file.errorString().toStdString());
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit())
        return Outcome::failure(kExitUsage, "cannot write " + path + ": "
                                                + file.errorString().toStdString());
    return Outcome::success();
}

}  // namespace ro400::ctl
