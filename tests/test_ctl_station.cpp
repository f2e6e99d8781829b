// ro400ctl station against simulated supplies through real pseudo-terminals:
// units are waited for, programmed once each, printed and logged; unplugging
// is the supply falling silent and its terminal going away.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

#include "serial/port_lock.h"
#include "serial/serial_link.h"
#include "tests/ctl_harness.h"
#include "tools/ro400ctl/station.h"

using namespace ro400;
using namespace ro400::sim;

namespace {

// Bounds for waits on a station; a working one is far quicker.
constexpr int kWaitMs = 20000;

// A station run in-process on a thread of its own; it ends by --count or
// when finish() sets its stop flag, as a stop signal would.
class StationThread {
public:
    explicit StationThread(const std::vector<std::string>& args)
        : options_(ctl::parseCtlOptions(args))
    {
        if (!options_.error.empty())
            qFatal("station arguments refused: %s", options_.error.c_str());
        options_.findPorts = [] { return std::vector<PortDescription>{}; };
        thread_ = std::thread([this] {
            outcome_ = ctl::runStation(options_, out_, err_, stop_);
            done_ = true;
        });
    }
    ~StationThread() { finish(); }

    bool done() const { return done_; }

    CtlRun finish()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        return {outcome_.status, out_.str(), err_.str()};
    }

private:
    ctl::CtlOptions options_;
    std::ostringstream out_, err_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    ctl::Outcome outcome_;
    std::thread thread_;
};

std::unique_ptr<PtyServer> startSupplyAt(const std::string& linkPath, SupplyModel model,
                                         StoredConfig config = {}, FaultPlan faults = {})
{
    ServerOptions options;
    options.faults = faults;
    options.linkPath = linkPath;
    auto server = std::make_unique<PtyServer>(SimulatedSupply(model, config), options);
    std::string error;
    if (!server->start(&error))
        qFatal("cannot start the simulated supply: %s", error.c_str());
    return server;
}

int requestsOf(const PtyServer& supply, RequestKind kind)
{
    int n = 0;
    for (const Request& r : supply.requests())
        n += r.kind == kind;
    return n;
}

// The complete lines of a JSON Lines file, parsed; a line that is no JSON
// object comes back empty.
QList<QJsonObject> logRecords(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QJsonObject> records;
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeLast();  // after the last newline: empty, or a line not yet whole
    for (const QByteArray& line : lines)
        records << QJsonDocument::fromJson(line).object();
    return records;
}

QStringList lines(const std::string& text)
{
    return QString::fromStdString(text).split('\n', Qt::SkipEmptyParts);
}

// "#n  hh:mm:ss  PORT  " and what follows.
QRegularExpression unitLine(int number, const std::string& port, const QString& rest)
{
    return QRegularExpression("^#" + QString::number(number) + "  \\d\\d:\\d\\d:\\d\\d  "
                              + QRegularExpression::escape(QString::fromStdString(port)) + "  "
                              + QRegularExpression::escape(rest));
}

// The supply falls silent (unplugged) and stays so until the station has
// seen enough quiet polls to count it as gone; then its terminal goes away.
void unplug(PtyServer& supply)
{
    FaultPlan silent;
    silent.fault = Fault::Silence;
    supply.setFaults(silent);
    const std::size_t polls = supply.requests().size() + ctl::kGonePolls + 1;
    QVERIFY(supply.waitForRequests(polls, kWaitMs));
    supply.stop();
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A small file system of its own (tmpfs), so that a test can fill it; only
// root may mount one.
class SmallDisk {
public:
    explicit SmallDisk(const QString& path) : path_(QFile::encodeName(path).toStdString())
    {
        mounted_ = ::geteuid() == 0
                   && ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

    // Fills what is left with a file of its own.
    void fill() const
    {
        const int fd = ::open((path_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(512, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }

private:
    std::string path_;
    bool mounted_ = false;
};

}  // namespace

class TestCtlStation : public QObject {
    Q_OBJECT

private slots:
    // One unit on the bench, left plugged in: it is programmed (or refused)
    // once, printed once and logged once, however long it stays.
    void aUnitLeftPluggedInIsProgrammedOnce_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("fileHasLineMonitor");
        QTest::addColumn<QString>("lineRest");  // the line after the port, from its start
        QTest::addColumn<int>("unitStatus");
        QTest::addColumn<QStringList>("differences");
        QTest::addColumn<int>("writes");
        QTest::addColumn<uint>("storedHours");
        QTest::addColumn<QString>("readBackHours");  // empty: not read back

        QTest::newRow("passes") << 0x85 << int(Fault::None) << true
                                << "KTM 400/24-10  400 V system  PASS" << 0 << QStringList{} << 1
                                << 8760u << "8760 h";
        QTest::newRow("other mains system refused")
            << 0x87 << int(Fault::None) << true
            << "KTM 400/24-10  500 V system  FAIL wrong mains system: the supply reports a 500 V "
               "system"
            << 1 << QStringList{} << 0 << 5000u << "";
        QTest::newRow("field refused for the connected supply")
            << 0x85 << int(Fault::None) << false
            << "KTM 400/24-10  400 V system  FAIL invalid field umin" << 2 << QStringList{} << 0
            << 5000u << "";
        QTest::newRow("read-back differs")
            << 0x85 << int(Fault::StoreOther) << true
            << "KTM 400/24-10  400 V system  FAIL verification failed: bst sent 8760 h, read "
               "back 8761 h"
            << 1 << QStringList{"bst"} << 1 << 8761u << "8761 h";
        QTest::newRow("adjustable output")
            << 0x94 << int(Fault::None) << true << "KTAM 400/24-10  adjustable output  PASS" << 0
            << QStringList{} << 1 << 8760u << "8760 h";
    }
    void aUnitLeftPluggedInIsProgrammedOnce()
    {
        QFETCH(int, flags);
        QFETCH(int, fault);
        QFETCH(bool, fileHasLineMonitor);
        QFETCH(QString, lineRest);
        QFETCH(int, unitStatus);
        QFETCH(QStringList, differences);
        QFETCH(int, writes);
        QFETCH(uint, storedHours);
        QFETCH(QString, readBackHours);

        FaultPlan faults;
        faults.fault = Fault(fault);
        auto supply = startSupply(supplyModel(std::uint8_t(flags)), {}, faults);
        QTemporaryDir dir;
        ConfigSnapshot config = plantConfig();
        if (!fileHasLineMonitor) {
            config.lineMonitorPresent = false;
            config.umin.clear();
            config.umax.clear();
        }
        const std::string file = writeConfigFile(dir, "plant.txt", config);
        const std::string log = dir.filePath("units.jsonl").toStdString();
        const std::string port = supply->devicePath();
        StationThread station({"station", file, "--port", port, "--log", log});

        QTRY_COMPARE_WITH_TIMEOUT(logRecords(log).size(), 1, kWaitMs);
        // The station keeps asking while the unit stays; it sends nothing more.
        QVERIFY(supply->waitForRequests(supply->requests().size() + 4, kWaitMs));
        const CtlRun run = station.finish();

        QCOMPARE(run.status, unitStatus == 0 ? 0 : 1);
        const QStringList out = lines(run.out);
        QCOMPARE(out.size(), 2);
        QVERIFY2(out[0].contains(unitLine(1, port, lineRest)), qPrintable(out[0]));
        QCOMPARE(out[1],
                 unitStatus == 0 ? "1 unit: 1 passed, 0 failed" : "1 unit: 0 passed, 1 failed");
        QCOMPARE(requestsOf(*supply, RequestKind::Write), writes);
        QCOMPARE(supply->storedConfig().operatingHours, storedHours);

        const QList<QJsonObject> records = logRecords(log);
        QCOMPARE(records.size(), 1);
        const QJsonObject unit = records[0];
        QCOMPARE(unit["unit"].toInt(), 1);
        QCOMPARE(unit["port"].toString().toStdString(), port);
        QCOMPARE(unit["file"].toString().toStdString(), file);
        QCOMPARE(unit["result"].toString(), unitStatus == 0 ? "PASS" : "FAIL");
        QCOMPARE(unit["status"].toInt(), unitStatus);
        QCOMPARE(unit["error"].isNull(), unitStatus == 0);
        QVERIFY(QDateTime::fromString(unit["time"].toString(), Qt::ISODate).isValid());
        QCOMPARE(unit["model"].toString(), lineRest.section("  ", 0, 0));
        QStringList differing;
        for (const QJsonValue& d : unit["differences"].toArray())
            differing << d["field"].toString();
        QCOMPARE(differing, differences);
        if (readBackHours.isEmpty())
            QVERIFY(unit["read_back"].isNull());
        else
            QCOMPARE(unit["read_back"]["bst"].toString(), readBackHours);
    }

    // One unit after the other on the same port: each is programmed once,
    // the second only after the first was unplugged; --count ends the run.
    void unitsInARowWithAnUnplugBetween()
    {
        QTemporaryDir dir;
        const std::string port = dir.filePath("bench-port").toStdString();
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());
        const std::string log = dir.filePath("units.jsonl").toStdString();
        auto first = startSupplyAt(port, supplyModel(0x85));
        StationThread station({"station", file, "--port", port, "--log", log, "--count", "2"});

        QTRY_COMPARE_WITH_TIMEOUT(logRecords(log).size(), 1, kWaitMs);
        unplug(*first);
        StoredConfig other;
        other.operatingHours = 1234;
        auto second = startSupplyAt(port, supplyModel(0x85), other);
        QTRY_VERIFY_WITH_TIMEOUT(station.done(), kWaitMs);
        const CtlRun run = station.finish();

        QCOMPARE(run.status, 0);
        const QStringList out = lines(run.out);
        QCOMPARE(out.size(), 3);
        QVERIFY2(out[0].contains(unitLine(1, port, "KTM 400/24-10  400 V system  PASS")),
                 qPrintable(out[0]));
        QVERIFY2(out[1].contains(unitLine(2, port, "KTM 400/24-10  400 V system  PASS")),
                 qPrintable(out[1]));
        QCOMPARE(out[2], "2 units: 2 passed, 0 failed");
        for (const PtyServer* supply : {first.get(), second.get()}) {
            QCOMPARE(requestsOf(*supply, RequestKind::Write), 1);
            QCOMPARE(supply->storedConfig().operatingHours, 8760u);
        }
        const QList<QJsonObject> records = logRecords(log);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0]["unit"].toInt(), 1);
        QCOMPARE(records[1]["unit"].toInt(), 2);
        QCOMPARE(records[1]["result"].toString(), "PASS");
    }

    // Two benches at once: each port's unit is programmed on its own port,
    // each line names its port, and one failure fails the run.
    void twoPortsAtOnce()
    {
        auto left = startSupply(supplyModel(0x85));
        auto right = startSupply(supplyModel(0x87));
        QTemporaryDir dir;
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());
        const std::string log = dir.filePath("units.jsonl").toStdString();
        StationThread station({"station", file, "--port", left->devicePath(), "--port",
                               right->devicePath(), "--log", log, "--count", "2"});
        QTRY_VERIFY_WITH_TIMEOUT(station.done(), kWaitMs);
        const CtlRun run = station.finish();

        QCOMPARE(run.status, 1);
        const QStringList out = lines(run.out);
        QCOMPARE(out.size(), 3);
        const int leftLine = out[0].contains(QString::fromStdString(left->devicePath())) ? 0 : 1;
        const int leftUnit = out[leftLine].mid(1, 1).toInt();
        QVERIFY2(out[leftLine].contains(
                     unitLine(leftUnit, left->devicePath(), "KTM 400/24-10  400 V system  PASS")),
                 qPrintable(out[leftLine]));
        QVERIFY2(out[1 - leftLine].contains(unitLine(3 - leftUnit, right->devicePath(),
                                                     "KTM 400/24-10  500 V system  FAIL wrong "
                                                     "mains system")),
                 qPrintable(out[1 - leftLine]));
        QCOMPARE(out[2], "2 units: 1 passed, 1 failed");
        QCOMPARE(requestsOf(*left, RequestKind::Write), 1);
        QCOMPARE(requestsOf(*right, RequestKind::Write), 0);

        QMap<QString, QString> resultByPort;
        QSet<int> units;
        for (const QJsonObject& record : logRecords(log)) {
            resultByPort[record["port"].toString()] = record["result"].toString();
            units << record["unit"].toInt();
        }
        QCOMPARE(resultByPort.value(QString::fromStdString(left->devicePath())), "PASS");
        QCOMPARE(resultByPort.value(QString::fromStdString(right->devicePath())), "FAIL");
        QCOMPARE(units, (QSet<int>{1, 2}));
    }

    // A run that cannot work stops before a byte goes to any supply.
    void refusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QStringList>(
            "args");  // PORT and FILE stand for the supply and a good file
        QTest::addColumn<QString>("message");
        QTest::newRow("file missing")
            << QStringList{"station", "missing.txt", "--port", "PORT"} << "missing.txt";
        QTest::newRow("field out of range")
            << QStringList{"station", "BAD", "--port", "PORT"} << "invalid field pgood";
        QTest::newRow("log in a missing folder")
            << QStringList{"station", "FILE", "--port", "PORT", "--log", "/nonexistent/u.jsonl"}
            << "log /nonexistent/u.jsonl: cannot open it";
        QTest::newRow("one port named twice")
            << QStringList{"station", "FILE", "--port", "PORT", "--port", "PORT"}
            << "open the same device";
        QTest::newRow("a link and the port it leads to")
            << QStringList{"station", "FILE", "--port", "LINK", "--port", "PORT"}
            << "open the same device";
        QTest::newRow("count not a number")
            << QStringList{"station", "FILE", "--port", "PORT", "--count", "0"}
            << "--count must be a whole number of units from 1";
        QTest::newRow("unverified station")
            << QStringList{"station", "FILE", "--port", "PORT", "--no-verify"}
            << "--no-verify belongs to send";
        QTest::newRow("log with send")
            << QStringList{"send", "FILE", "--port", "PORT", "--log", "u.jsonl"}
            << "--log belongs to station";
    }
    void refusedBeforeAnythingIsSent()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        auto supply = startSupply(supplyModel(0x85));
        QTemporaryDir dir;
        ConfigSnapshot bad = plantConfig();
        bad.pgood = "17.9";
        const std::map<QString, std::string> stands{
            {"PORT", supply->devicePath()},
            {"FILE", writeConfigFile(dir, "plant.txt", plantConfig())},
            {"BAD", writeConfigFile(dir, "bad.txt", bad)},
            {"LINK", dir.filePath("port-link").toStdString()}};
        QVERIFY(QFile::link(QString::fromStdString(supply->devicePath()),
                            QString::fromStdString(stands.at("LINK"))));
        std::vector<std::string> argv;
        for (const QString& a : args)
            argv.push_back(stands.count(a) ? stands.at(a) : a.toStdString());
        const CtlRun run = runCtl(argv);
        QCOMPARE(run.status, 2);
        QVERIFY2(QString::fromStdString(run.err).contains(message), run.err.c_str());
        QVERIFY(run.out.empty());
        QVERIFY(supply->requests().empty());
    }

    // A record cut short when the machine stopped does not swallow the next.
    void logContinuesAfterALineCutShort()
    {
        auto supply = startSupply(supplyModel(0x85));
        QTemporaryDir dir;
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());
        const std::string log = dir.filePath("units.jsonl").toStdString();
        std::ofstream(log) << "{\"unit\":7,\"result\":\"PASS\"}\n{\"unit\":8,\"res";
        StationThread station(
            {"station", file, "--port", supply->devicePath(), "--log", log, "--count", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(station.done(), kWaitMs);
        QCOMPARE(station.finish().status, 0);

        const QList<QJsonObject> records = logRecords(log);
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[0]["unit"].toInt(), 7);
        QVERIFY(records[1].isEmpty());
        QCOMPARE(records[2]["unit"].toInt(), 1);
        QCOMPARE(records[2]["result"].toString(), "PASS");
    }

    // The program itself under a stop signal: the unit under way is finished,
    // the summary printed, the port and its lock file released.
    void stopSignalEndsTheRun_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("duringTheExchange");
        QTest::newRow("Ctrl-C between units") << SIGINT << false;
        QTest::newRow("SIGTERM between units") << SIGTERM << false;
        QTest::newRow("SIGHUP between units") << SIGHUP << false;
        QTest::newRow("Ctrl-C while the unit is written") << SIGINT << true;
    }
    void stopSignalEndsTheRun()
    {
        QFETCH(int, signal);
        QFETCH(bool, duringTheExchange);
        QTemporaryDir dir;
        const std::string port = dir.filePath("bench-port").toStdString();
        // Slow answers (still within the read's bounds) keep the unit's
        // exchanges going long enough to be signalled in the middle.
        FaultPlan faults;
        if (duringTheExchange) {
            faults.fault = Fault::Late;
            faults.lateMs = 80;
        }
        auto supply = startSupplyAt(port, supplyModel(0x85), {}, faults);
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());
        const std::string log = dir.filePath("units.jsonl").toStdString();

        QProcess program;
        program.start(RO400CTL,
                      {"station", QString::fromStdString(file), "--port",
                       QString::fromStdString(port), "--log", QString::fromStdString(log)});
        QVERIFY(program.waitForStarted());
        QByteArray out;
        if (duringTheExchange)
            QTRY_VERIFY_WITH_TIMEOUT(requestsOf(*supply, RequestKind::Write) == 1, kWaitMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT((out += program.readAllStandardOutput()).contains("\n"),
                                     kWaitMs);
        ::kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY(program.waitForFinished(kWaitMs));
        out += program.readAllStandardOutput();

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QStringList printed = lines(out.toStdString());
        QCOMPARE(printed.size(), 2);
        QVERIFY2(printed[0].contains(unitLine(1, port, "KTM 400/24-10  400 V system  PASS")),
                 qPrintable(printed[0]));
        QCOMPARE(printed[1], "1 unit: 1 passed, 0 failed");
        QCOMPARE(supply->storedConfig().operatingHours, 8760u);
        QCOMPARE(logRecords(log).size(), 1);
        QVERIFY(!QFile::exists(QString::fromStdString(PortLock::lockFilePath(port))));
        SerialLink link;
        QVERIFY(link.open(port));
    }

    // The log's disk fills up: the unit's record is whole or absent, never
    // cut, the unit's line says it was not logged, and so does the summary.
    void aFullLogKeepsWholeRecordsOnly_data()
    {
        QTest::addColumn<int>("room");  // bytes left in the log's last block
        QTest::newRow("room for part of the record") << 200;
        QTest::newRow("no room at all") << 0;
    }
    void aFullLogKeepsWholeRecordsOnly()
    {
        QFETCH(int, room);
        QTemporaryDir dir;
        const QString diskPath = dir.filePath("disk");
        QVERIFY(QDir().mkpath(diskPath));
        SmallDisk disk(diskPath);
        if (!disk.mounted())
            QSKIP("mounting a small tmpfs needs root; run the tests as root to fill a log's disk");
        // An earlier record that fills the log's first block but room bytes.
        const std::string log = (diskPath + "/units.jsonl").toStdString();
        const std::string earlier =
            "{\"unit\":1,\"note\":\"" + std::string(4096 - room - 21, 'e') + "\"}\n";
        std::ofstream(log, std::ios::binary) << earlier;
        disk.fill();
        auto supply = startSupply(supplyModel(0x85));
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());

        const CtlRun run = runCtl(
            {"station", file, "--port", supply->devicePath(), "--count", "1", "--log", log});

        QVERIFY2(run.status == 2, run.err.c_str());
        const QStringList printed = lines(run.out);
        QCOMPARE(printed.size(), 2);
        QVERIFY2(printed[0].contains(unitLine(1, supply->devicePath(), "KTM 400/24-10  400 V system  "
                                                                     "PASS  not logged: log ")),
                 qPrintable(printed[0]));
        QVERIFY2(printed[0].endsWith("No space left on device"), qPrintable(printed[0]));
        QCOMPARE(printed[1], "1 unit: 1 passed, 0 failed, 1 not logged");
        QVERIFY2(QString::fromStdString(run.err).contains("No space left on device"),
                 run.err.c_str());
        // The log as it was: the earlier record, nothing of the new one.
        QCOMPARE(fileText(log), earlier);
        QCOMPARE(supply->storedConfig().operatingHours, 8760u);
    }

    // A unit taken out and the next put in within 0.3 s: the next one is
    // seen and programmed, and no line carries another unit's result.
    void aQuickSwapIsSeen_data()
    {
        QTest::addColumn<bool>("duringTheSend");
        QTest::addColumn<QString>("firstRest");  // the first unit's line after its port
        QTest::newRow("between units") << false << "KTM 400/24-10  400 V system  PASS";
        QTest::newRow("during the send")
            << true << "KTM 400/24-10  400 V system  FAIL the supply fell silent during the send";
    }
    void aQuickSwapIsSeen()
    {
        QFETCH(bool, duringTheSend);
        QFETCH(QString, firstRest);
        QTemporaryDir dir;
        const std::string port = dir.filePath("bench-port").toStdString();
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());
        FaultPlan late;
        late.fault = Fault::Late;
        late.lateMs = 100;
        auto first = startSupplyAt(port, supplyModel(0x85), {}, duringTheSend ? late : FaultPlan{});
        StationThread station({"station", file, "--port", port, "--count", "2"});
        // The station's first poll, then the send: identification, write,
        // identification, read-back. During the send: once the write is on
        // the line; between units: once the station polls the programmed
        // unit.
        QVERIFY(first->waitForRequests(duringTheSend ? 3 : 6, kWaitMs));
        first->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        auto second = startSupplyAt(port, supplyModel(0x85), {1000});
        QTRY_VERIFY_WITH_TIMEOUT(station.done(), kWaitMs);
        const CtlRun run = station.finish();

        const QStringList printed = lines(run.out);
        QVERIFY2(printed.size() == 3, run.out.c_str());
        QVERIFY2(printed[0].contains(unitLine(1, port, firstRest)), qPrintable(printed[0]));
        QVERIFY2(printed[1].contains(unitLine(2, port, "KTM 400/24-10  400 V system  PASS")),
                 qPrintable(printed[1]));
        QCOMPARE(second->storedConfig().operatingHours, 8760u);
    }
};

QTEST_GUILESS_MAIN(TestCtlStation)
#include "test_ctl_station.moc"
