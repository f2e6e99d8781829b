#pragma once
// Runs ro400ctl's commands in-process against simulated supplies served on
// pseudo-terminals, and writes configuration files with the shared codec.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>
#include <sstream>

#include "tools/ro400ctl/ctl_commands.h"
#include "tools/ro400ctl/exit_status.h"
#include "configfile/config_file.h"
#include "sim/pty_server.h"

struct CtlRun {
    int status = -1;
    std::string out, err;
};

// One try only unless the test is about retries: failures come quickly.
// found: the serial ports the machine would list (the machine's own ports
// play no part).
inline CtlRun runCtl(const std::vector<std::string>& args, int retries = 0,
                     std::vector<ro400::PortDescription> found = {})
{
    ro400::ctl::CtlOptions options = ro400::ctl::parseCtlOptions(args);
    options.retries = retries;
    options.findPorts = [found] { return found; };
    CtlRun run;
    std::ostringstream out, err;
    if (!options.error.empty()) {
        run.status = ro400::ctl::kExitUsage;
        run.err = options.error;
        return run;
    }
    run.status = ro400::ctl::runCtl(options, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// A command line from a test's data table.
inline std::vector<std::string> ctlArgs(const QStringList& args)
{
    std::vector<std::string> list;
    for (const QString& a : args)
        list.push_back(a.toStdString());
    return list;
}

inline std::unique_ptr<ro400::sim::PtyServer> startSupply(ro400::sim::SupplyModel model,
                                                          ro400::sim::StoredConfig config = {},
                                                          ro400::sim::FaultPlan faults = {})
{
    ro400::sim::ServerOptions options;
    options.faults = faults;
    auto server = std::make_unique<ro400::sim::PtyServer>(
        ro400::sim::SimulatedSupply(model, config), options);
    std::string error;
    if (!server->start(&error))
        qFatal("cannot start the simulated supply: %s", error.c_str());
    return server;
}

inline ro400::sim::SupplyModel supplyModel(std::uint8_t flags, bool outputVoltageBytes = false)
{
    ro400::sim::SupplyModel model;
    model.flags = flags;
    model.outputVoltageBytes = outputVoltageBytes;
    return model;
}

inline std::string writeConfigFile(const QTemporaryDir& dir, const std::string& name,
                                   const ro400::ConfigSnapshot& config)
{
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary)
        << ro400::configFileText(ro400::encodeConfigLines(config));
    return path;
}

inline void tick(ro400::ConfigSnapshot& config, std::string_view box)
{
    config.boxes[ro400::signalBoxIndex(box)] = true;
}

// A configuration for a fixed-output supply with line monitor on 400 V,
// different from the simulated supply's factory values in every field.
inline ro400::ConfigSnapshot plantConfig()
{
    ro400::ConfigSnapshot c;
    c.bst = "8760";
    c.pgood = "21.6";
    c.fusIndex = 0;
    c.uab = "30";
    c.umin = "360";
    c.umax = "440";
    c.prog = ro400::Tick::Unticked;
    c.lineMonitorPresent = true;
    c.outputFixed = true;
    c.spgEnabled = false;
    tick(c, "port1_byte2_40");
    tick(c, "port2_byte1_80");
    tick(c, "portx_80");
    return c;
}
