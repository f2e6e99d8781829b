#include "tools/ro400ctl/station.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "serial/device_identity.h"
#include "tools/ro400ctl/config_sources.h"
#include "tools/ro400ctl/port_choice.h"
#include "tools/ro400ctl/stop_signals.h"
#include "tools/ro400ctl/supply_presence.h"
#include "tools/ro400ctl/unit_log.h"
#include "tools/ro400ctl/unit_record.h"
#include "tools/ro400ctl/verified_send.h"
#include "tools/ro400ctl/whole_lines.h"

namespace ro400::ctl {

namespace {

struct StationPort {
    std::string given;  // as --port names it
    std::string device;
    std::string resolved;  // the device the path leads to
};

// What the stations of all ports share: the checked file, the unit count,
// the results and the log.
class Bench {
public:
    Bench(const CtlOptions& options, const ConfigView& file, UnitLog* log, SharedOutput& lines,
          const std::atomic<bool>& stop)
        : options_(options), file_(file), log_(log), lines_(lines), stop_(stop)
    {
    }

    const CtlOptions& options() const { return options_; }
    const ConfigView& file() const { return file_; }

    // A stop signal, --count reached, or a log or line that cannot be
    // written.
    bool ended() const
    {
        std::lock_guard lock(mutex_);
        return endedLocked();
    }

    // The next unit's number; none when no further unit may start. Taken
    // before the unit is programmed, so two ports never exceed --count.
    std::optional<int> claimUnit()
    {
        std::lock_guard lock(mutex_);
        if (endedLocked())
            return std::nullopt;
        return ++claimed_;
    }

    // Logs the unit, then prints its line: a printed unit is on the disk.
    // A line that cannot be printed ends the station as a log does: the
    // technician would no longer see which unit passed.
    // A unit whose record could not be written says so on its line.
    void report(const UnitRecord& unit)
    {
        const Outcome logged = log_ ? log_->append(unitJson(unit)) : Outcome::success();
        lines_.writeLine(unitLine(unit) + (logged.ok() ? "" : "  not logged: " + logged.message)
                         + '\n');
        const bool printed = !lines_.failed();
        std::lock_guard lock(mutex_);
        (unit.outcome.ok() ? passed_ : failed_) += 1;
        notLogged_ += logged.ok() ? 0 : 1;
        if (!logged.ok() && writeError_.ok())
            writeError_ = logged;
        if (!printed && writeError_.ok())
            writeError_ = {kExitUsage, "the station stopped: its unit lines cannot be written to "
                                       "standard output"};
    }

    // Ok when every unit passed; a log or line that failed comes first.
    Outcome outcome() const
    {
        std::lock_guard lock(mutex_);
        if (!writeError_.ok())
            return writeError_;
        return failed_ > 0 ? Outcome{kExitRefused, {}} : Outcome::success();
    }

    std::string summary() const
    {
        std::lock_guard lock(mutex_);
        return summaryLine(passed_, failed_, notLogged_);
    }

private:
    bool endedLocked() const
    {
        return stop_.load() || (options_.count > 0 && claimed_ >= options_.count)
               || !writeError_.ok();
    }

    const CtlOptions& options_;
    const ConfigView& file_;
    UnitLog* log_;
    SharedOutput& lines_;
    const std::atomic<bool>& stop_;
    mutable std::mutex mutex_;
    int claimed_ = 0;
    int passed_ = 0;
    int failed_ = 0;
    int notLogged_ = 0;
    Outcome writeError_;
};

// One port's station, on a thread of its own.
class PortStation {
public:
    PortStation(Bench& bench, StationPort port, SharedOutput& notes)
        : bench_(bench), port_(std::move(port)), notes_(notes, port_.given + ": "),
          trace_(bench.options().trace ? &notes_ : nullptr)
    {
    }

    void run()
    {
        blockStopSignalsInThisThread();
        notes_ << "waiting for a supply\n";
        while (const std::optional<Identification> id = waitForSupply()) {
            const std::optional<int> number = bench_.claimUnit();
            if (!number)
                return;
            bool unplugged = false;
            bench_.report(programUnit(*number, *id, unplugged));
            if (bench_.ended())
                return;
            if (!unplugged) {
                notes_ << "unplug the supply; the next one is programmed once this one is gone\n";
                if (!waitUntilGone())
                    return;
            }
            notes_ << "waiting for a supply\n";
        }
    }

private:
    // Polls until a supply answers; none when the station ends first.
    std::optional<Identification> waitForSupply()
    {
        while (!bench_.ended()) {
            Presence presence = probeSupply(port_.device, trace_);
            if (presence.id)
                return presence.id;
            // A missing or held port is told once, not every poll.
            if (!presence.trouble.empty() && presence.trouble != lastTrouble_) {
                notes_ << presence.trouble << '\n';
                lastTrouble_ = presence.trouble;
            }
            pause();
        }
        return std::nullopt;
    }

    // Polls until the supply has fallen silent; false when the station
    // ends first.
    bool waitUntilGone()
    {
        for (int quiet = 0; quiet < kGonePolls;) {
            pause(kGonePollMs);
            if (bench_.ended())
                return false;
            const Presence presence = probeSupply(port_.device, trace_);
            quiet = presence.silent ? quiet + 1 : 0;
        }
        return true;
    }

    // unplugged: the line fell silent during the send, so the supply that
    // answered at its end may be another one; the next that answers is a
    // new unit.
    UnitRecord programUnit(int number, const Identification& id, bool& unplugged)
    {
        UnitRecord unit;
        unit.number = number;
        unit.port = port_.given;
        unit.device = port_.device;
        unit.file = bench_.options().files.front();
        unit.id = id;
        // Every unit starts from the system the file is for, as a send would.
        SupplyLine line(port_.device, trace_);
        SupplyExchanges exchanges(line, trace_, bench_.options().voltageSystem,
                                  bench_.options().retries);
        SendResult result;
        unit.outcome = sendAndVerify(bench_.file(), exchanges, /*verify*/ true, result);
        unit.differences = result.differences;
        if (result.readBack)
            unit.readBack = viewFromLoad(*result.readBack);
        // What came after the silence may be another unit's: this unit's
        // line must not carry it.
        unplugged = exchanges.lineFellQuiet();
        if (unplugged) {
            unit.outcome = {kExitNoAnswer, "the supply fell silent during the send (unplugged?); "
                                           "its result is not known"};
            unit.differences.clear();
            unit.readBack.reset();
        }
        unit.time = std::chrono::system_clock::now();
        return unit;
    }

    // The poll interval, cut short when the station ends.
    void pause(int ms = kPresencePollMs) const
    {
        constexpr int kStepMs = 50;
        for (int waited = 0; waited < ms && !bench_.ended(); waited += kStepMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(kStepMs, ms - waited)));
    }

    Bench& bench_;
    StationPort port_;
    LineStream notes_;
    Trace trace_;
    std::string lastTrouble_;
};

// The device of every --port; two names for one device (a link and its
// target) are refused, as the two stations would take turns on one supply.
Outcome stationPorts(const CtlOptions& options, std::vector<StationPort>& ports)
{
    for (const std::string& given : options.portsGiven) {
        StationPort port{given, {}, {}};
        if (Outcome o = portDevice(options, given, port.device); !o.ok())
            return o;
        port.resolved = devicePathResolved(port.device);
        const auto same = std::find_if(ports.begin(), ports.end(), [&](const StationPort& p) {
            return p.resolved == port.resolved;
        });
        if (same != ports.end())
            return {kExitUsage, "--port " + same->given + " and --port " + given + " open the same "
                                    + "device " + port.resolved};
        ports.push_back(port);
    }
    return Outcome::success();
}

}  // namespace

Outcome runStation(const CtlOptions& options, std::ostream& out, std::ostream& err,
                   const std::atomic<bool>& stop)
{
    ConfigView file;
    if (Outcome o = checkFileForSend(options.files.front(), options.voltageSystem, file); !o.ok())
        return o;
    std::vector<StationPort> ports;
    if (Outcome o = stationPorts(options, ports); !o.ok())
        return o;
    UnitLog log;
    if (!options.log.empty())
        if (Outcome o = log.open(options.log); !o.ok())
            return o;

    SharedOutput lines(out);
    SharedOutput notes(err);
    Bench bench(options, file, options.log.empty() ? nullptr : &log, lines, stop);
    {
        std::vector<std::unique_ptr<PortStation>> stations;
        std::vector<std::jthread> threads;
        for (const StationPort& port : ports)
            stations.push_back(std::make_unique<PortStation>(bench, port, notes));
        for (auto& station : stations)
            threads.emplace_back([&station] { station->run(); });
    }
    out << bench.summary() << '\n' << std::flush;
    return bench.outcome();
}

}  // namespace ro400::ctl
