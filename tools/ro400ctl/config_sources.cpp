#include "tools/ro400ctl/config_sources.h"

#include "configfile/config_file.h"
#include "disk/config_file_reader.h"
#include "disk/atomic_file.h"
#include "disk/stream_file.h"
#include "session/readout_snapshot.h"
#include "tools/ro400ctl/stop_signals.h"

namespace ro400::ctl {

namespace {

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
    // Onto a freshly started window's fields. The file keeps only the
    // digits, so the separator does not matter here.
    ConfigSnapshot fresh;
    fresh.lineMonitorPresent = loaded.state.lineMonitor;
    fresh.outputFixed = loaded.state.outputFixed;
    view.config = session::snapshotFromReadout(r, fresh, ',');
    view.hasLimits = loaded.state.lineMonitor;
    view.hasSetPoint = !loaded.state.outputFixed && r.outputVoltage.has_value();
    return view;
}

Outcome readConfigView(const std::string& path, ConfigView& view)
{
    // A FIFO or device (a process substitution, /dev/stdin) is read as a
    // stream, waiting for its writer until a stop signal.
    const ConfigFileRead read = readConfigFile(path, SpecialFiles::ReadAsStream, &stopSignalled());
    if (!read.ok && stopSignalled())
        return {kExitStopped, "stopped"};
    if (!read.ok)
        return Outcome::failure(kExitUsage, "cannot read " + path + ": " + read.error);
    const DecodedConfigFile d = decodeConfigLines(read.lines, DecodeContext{});
    if (!d.frameCorrect)
        return Outcome::failure(
            kExitUsage, path
                            + " is not a configuration file: it must have the lines \"config\", "
                              "the 35 field characters, the 20 signal characters and \""
                            + std::string(kConfigMarkerLine) + "\"");
    if (!d.correct)
        return Outcome::failure(kExitUsage,
                                "incorrect file " + path + ": cannot read " + undecodedParts(d));

    const ConfigSnapshot c = snapshotFromCorrectFile(d);
    view.config = c;
    view.hasLimits = c.lineMonitorPresent;
    view.hasSetPoint = !c.outputFixed;
    return Outcome::success();
}

Outcome writeConfigFile(const std::string& path, const std::string& text)
{
    // A FIFO or device cannot be replaced: renaming a new file over it
    // would take its place instead of reaching its reader.
    const auto error = disk::isSpecialFile(path) ? disk::writeToStream(path, text, &stopSignalled())
                                                 : disk::writeFileAtomically(path, text);
    if (error && stopSignalled())
        return {kExitStopped, "stopped"};
    if (error)
        return Outcome::failure(kExitUsage, "cannot write " + path + ": " + *error);
    return Outcome::success();
}

}  // namespace ro400::ctl
