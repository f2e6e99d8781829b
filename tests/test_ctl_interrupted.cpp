// ro400ctl itself, run as a program against simulated supplies on real
// pseudo-terminals: a stop signal at each step of a send leaves nothing
// behind (no lock file, no exclusive mode, the terminal's settings as they
// were found) and ends with 128 and the signal's number; a command holds
// the port from its first exchange to its last, and a second run waits for
// it or, past --wait, names the holder. The faults a bench meets on the way:
// a FIFO without its other end, output into a closed pipe, two names for one
// port, several runs started at once.
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "serial/port_lock.h"
#include "serial/terminal_transport.h"
#include "tests/ctl_harness.h"
#include "tests/terminal_settings.h"

using namespace ro400;
using namespace ro400::sim;
using namespace ro400::testing;

namespace {

// Bounds for waits on a run; a working one is far quicker.
constexpr int kWaitMs = 20000;

// Where a send stands, by the requests the supply has received: its first
// identification, the write, the identification before the read-back and
// the read-back itself.
enum class Step { FirstIdentification, Write, SecondIdentification, ReadBack, BetweenRetries,
                  WaitingForThePort };

const char* signalName(int signal)
{
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "SIGHUP";
}

int requestsOf(const PtyServer& supply, RequestKind kind)
{
    int n = 0;
    for (const Request& r : supply.requests())
        n += r.kind == kind;
    return n;
}

QStringList argsOf(std::initializer_list<std::string> args)
{
    QStringList list;
    for (const std::string& a : args)
        list << QString::fromStdString(a);
    return list;
}

// A lock file naming a running program that is not ours: what another
// program holding the port leaves while it has it.
struct ForeignHolder {
    QProcess sleeper;
    std::string lockFile;

    explicit ForeignHolder(const std::string& device) : lockFile(PortLock::lockFilePath(device))
    {
        sleeper.start("sleep", {"60"});
        sleeper.waitForStarted();
        QFile file(QString::fromStdString(lockFile));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::number(sleeper.processId()) + "\nsleep\nhost\n");
    }
    ~ForeignHolder()
    {
        ::unlink(lockFile.c_str());
        sleeper.kill();
        sleeper.waitForFinished();
    }
};

// The port as a run must leave it: no lock file of ours, the settings as
// found, and it opens again (no exclusive mode left).
void verifyPortLeftAsFound(const PtyServer& supply, const std::string& port, const termios& found)
{
    QVERIFY(!QFile::exists(QString::fromStdString(PortLock::lockFilePath(port))));
    QVERIFY(sameSettings(settingsOf(supply.terminalPath()), found));
    TerminalTransport line;
    QVERIFY(line.open(port).open());
}

// A pipe whose reader has gone before the program starts: every write
// into it fails (EPIPE, and SIGPIPE unless caught).
class ClosedPipe {
public:
    ClosedPipe()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            qFatal("no pipe");
        ::close(ends[0]);
        writeEnd_ = ends[1];
    }
    ~ClosedPipe() { ::close(writeEnd_); }
    // Makes it the program's descriptor fd (1 or 2) when it starts.
    void attach(QProcess& program, int fd)
    {
        program.setChildProcessModifier([end = writeEnd_, fd] { ::dup2(end, fd); });
    }

private:
    int writeEnd_ = -1;
};

// A terminal whose output is stopped, as Ctrl+S stops it: a write to it
// waits until the output is started again, which here it never is.
class StoppedTerminal {
public:
    StoppedTerminal()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            qFatal("no pseudo-terminal");
        slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (slave_ < 0 || ::tcflow(slave_, TCOOFF) != 0)
            qFatal("cannot stop the pseudo-terminal's output");
    }
    ~StoppedTerminal()
    {
        ::close(slave_);
        ::close(master_);
    }
    // Makes it the program's standard output and standard error.
    void attach(QProcess& program)
    {
        program.setChildProcessModifier([end = slave_] {
            ::dup2(end, 1);
            ::dup2(end, 2);
        });
    }

private:
    int master_ = -1;
    int slave_ = -1;
};

// A supply whose answers come late, well inside the read's bounds, so
// that each exchange stays on the line a while; its terminal carries
// another program's settings, which a run must leave as it found them.
struct LateSupply {
    std::unique_ptr<PtyServer> server;
    std::string port;
    termios found{};

    LateSupply()
    {
        FaultPlan faults;
        faults.fault = Fault::Late;
        faults.lateMs = 60;
        server = startSupply(supplyModel(0x85), {}, faults);
        port = server->devicePath();
        found = giveForeignSettings(server->terminalPath());
    }
};

// args with PORT standing for the port and FILE for a plant's
// configuration file written into dir.
QStringList withPortAndFile(QStringList args, const std::string& port, const QTemporaryDir& dir)
{
    args.replaceInStrings(QRegularExpression("^PORT$"), QString::fromStdString(port));
    args.replaceInStrings(QRegularExpression("^FILE$"),
                          QString::fromStdString(writeConfigFile(dir, "plant.txt", plantConfig())));
    return args;
}

// The kinds of the requests a supply heard, in order.
std::vector<RequestKind> kindsHeard(const PtyServer& supply)
{
    std::vector<RequestKind> heard;
    for (const Request& r : supply.requests())
        heard.push_back(r.kind);
    return heard;
}

// Whether the requests are whole sends one after the other (each one
// identification, write, identification, read-out), none inside another.
bool wholeSendsInARow(const std::vector<RequestKind>& heard, std::size_t sends)
{
    using enum RequestKind;
    const std::vector<RequestKind> oneSend{Identification, Write, Identification, ReadOut};
    if (heard.size() != oneSend.size() * sends)
        return false;
    for (std::size_t i = 0; i < heard.size(); ++i)
        if (heard[i] != oneSend[i % oneSend.size()])
            return false;
    return true;
}

}  // namespace

class TestCtlInterrupted : public QObject {
    Q_OBJECT

private slots:
    void aStopSignalAtEachStepLeavesNothingBehind_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("signal");
        const std::pair<const char*, Step> steps[] = {
            {"first identification", Step::FirstIdentification},
            {"write", Step::Write},
            {"second identification", Step::SecondIdentification},
            {"read-back", Step::ReadBack},
            {"between retries", Step::BetweenRetries},
            {"waiting for the port", Step::WaitingForThePort},
        };
        for (const auto& [stepName, step] : steps)
            for (const int signal : {SIGINT, SIGTERM, SIGHUP})
                QTest::addRow("%s, %s", signalName(signal), stepName) << int(step) << signal;
    }
    void aStopSignalAtEachStepLeavesNothingBehind()
    {
        QFETCH(int, step);
        QFETCH(int, signal);
        const Step at = Step(step);
        // Late answers, still within the read's bounds, keep every exchange
        // on the line long enough to be signalled in it; a silent supply
        // keeps the retry cycle going.
        FaultPlan faults;
        faults.fault = at == Step::BetweenRetries ? Fault::Silence : Fault::Late;
        faults.lateMs = 100;
        auto supply = startSupply(supplyModel(0x85), {}, faults);
        const std::string port = supply->devicePath();
        const termios found = giveForeignSettings(supply->terminalPath());
        QTemporaryDir dir;
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());
        std::unique_ptr<ForeignHolder> holder;
        if (at == Step::WaitingForThePort)
            holder = std::make_unique<ForeignHolder>(port);

        QProcess program;
        QStringList args = argsOf({"send", file, "--port", port});
        if (holder)
            args << "--wait" << "60";
        program.start(RO400CTL, args);
        QVERIFY(program.waitForStarted());
        QByteArray waitNote;
        switch (at) {
        case Step::FirstIdentification: QVERIFY(supply->waitForRequests(1, kWaitMs)); break;
        case Step::Write: QVERIFY(supply->waitForRequests(2, kWaitMs)); break;
        case Step::SecondIdentification: QVERIFY(supply->waitForRequests(3, kWaitMs)); break;
        case Step::ReadBack: QVERIFY(supply->waitForRequests(4, kWaitMs)); break;
        case Step::BetweenRetries:
            // The second try's read ends 150 ms after its request; the
            // third comes 250 ms after the second.
            QVERIFY(supply->waitForRequests(2, kWaitMs));
            std::this_thread::sleep_for(std::chrono::milliseconds(180));
            break;
        case Step::WaitingForThePort:
            QTRY_VERIFY2_WITH_TIMEOUT(
                (waitNote += program.readAllStandardError()).contains("waiting up to 60 s"),
                waitNote.constData(), kWaitMs);
            break;
        }
        ::kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY(program.waitForFinished(kWaitMs));
        const QString err = QString::fromUtf8(program.readAllStandardError());

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 128 + signal);
        QVERIFY2(err.endsWith(QString("ro400ctl: stopped by %1\n").arg(signalName(signal))),
                 qPrintable(err));
        // Nothing went on the line after the signal: each step's request is
        // the last the supply heard.
        const std::size_t heard = supply->requests().size();
        switch (at) {
        case Step::FirstIdentification: QCOMPARE(heard, std::size_t(1)); break;
        case Step::Write: QCOMPARE(heard, std::size_t(2)); break;
        case Step::SecondIdentification: QCOMPARE(heard, std::size_t(3)); break;
        case Step::ReadBack: QCOMPARE(heard, std::size_t(4)); break;
        case Step::BetweenRetries: QCOMPARE(requestsOf(*supply, RequestKind::Write), 0); break;
        case Step::WaitingForThePort: QCOMPARE(heard, std::size_t(0)); break;
        }
        // The port as the run found it: another program's lock stays its
        // own, ours is gone; the settings are back; it opens again.
        if (holder) {
            QCOMPARE(PortLock::holderPid(port), long(holder->sleeper.processId()));
            holder.reset();
        }
        QVERIFY(!QFile::exists(QString::fromStdString(PortLock::lockFilePath(port))));
        QVERIFY(sameSettings(settingsOf(supply->terminalPath()), found));
        TerminalTransport line;
        QVERIFY(line.open(port).open());
    }

    // Two sends on one port: the second waits until the first has read its
    // configuration back, and neither's exchanges come between the other's.
    void aSecondRunWaitsForTheFirst()
    {
        FaultPlan faults;
        faults.fault = Fault::Late;
        faults.lateMs = 100;
        auto supply = startSupply(supplyModel(0x85), {}, faults);
        const std::string port = supply->devicePath();
        QTemporaryDir dir;
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());

        QProcess first, second;
        first.start(RO400CTL, argsOf({"send", file, "--port", port}));
        QVERIFY(first.waitForStarted());
        const qint64 firstPid = first.processId();
        QVERIFY(supply->waitForRequests(1, kWaitMs));
        second.start(RO400CTL, argsOf({"send", file, "--port", port}));
        QVERIFY(second.waitForStarted());
        QVERIFY(first.waitForFinished(kWaitMs));
        QVERIFY(second.waitForFinished(kWaitMs));

        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(second.readAllStandardError()),
                 QString("ro400ctl: port %1 is held by process %2 (ro400ctl); waiting up to 5 s\n")
                     .arg(QString::fromStdString(port))
                     .arg(firstPid));
        QVERIFY(second.readAllStandardOutput().contains("configuration written and verified"));
        using enum RequestKind;
        const std::vector<RequestKind> oneSend{Identification, Write, Identification, ReadOut};
        std::vector<RequestKind> heard;
        for (const Request& r : supply->requests())
            heard.push_back(r.kind);
        std::vector<RequestKind> twoSends = oneSend;
        twoSends.insert(twoSends.end(), oneSend.begin(), oneSend.end());
        QVERIFY(heard == twoSends);
    }

    // --wait 0: a held port ends the run at once, naming who holds it; the
    // holder's lock stays.
    void withoutWaitingAHeldPortNamesItsHolder_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("identify") << QStringList{"identify"};
        QTest::newRow("load") << QStringList{"load"};
        QTest::newRow("diff") << QStringList{"diff", "plant.txt"};
        QTest::newRow("send") << QStringList{"send", "plant.txt"};
    }
    void withoutWaitingAHeldPortNamesItsHolder()
    {
        QFETCH(QStringList, command);
        FaultPlan faults;
        faults.fault = Fault::Late;
        faults.lateMs = 60;  // keeps the first run on the line, well inside the read bound
        auto supply = startSupply(supplyModel(0x85), {}, faults);
        const QString port = QString::fromStdString(supply->devicePath());
        QTemporaryDir dir;
        writeConfigFile(dir, "plant.txt", plantConfig());

        QProcess first, second;
        first.setWorkingDirectory(dir.path());
        second.setWorkingDirectory(dir.path());
        first.start(RO400CTL, {"send", "plant.txt", "--port", port});
        QVERIFY(first.waitForStarted());
        const qint64 firstPid = first.processId();
        QVERIFY(supply->waitForRequests(1, kWaitMs));
        second.start(RO400CTL, command + QStringList{"--port", port, "--wait", "0"});
        QVERIFY(second.waitForFinished(kWaitMs));
        const long holderPid = PortLock::holderPid(port.toStdString());
        QVERIFY(first.waitForFinished(kWaitMs));

        QCOMPARE(second.exitCode(), 3);
        QCOMPARE(QString::fromUtf8(second.readAllStandardError()),
                 QString("ro400ctl: port %1 is held by another program (process %2 (ro400ctl)): "
                         "close that program and try again\n")
                     .arg(port)
                     .arg(firstPid));
        QCOMPARE(holderPid, long(firstPid));
        QCOMPARE(first.exitCode(), 0);
        // The supply saw the first run's send alone, ending with its
        // read-back. On a busy machine a late reply may cost the first run a
        // retry, so the requests are not counted exactly.
        QVERIFY(requestsOf(*supply, RequestKind::Write) >= 1);
        QVERIFY(requestsOf(*supply, RequestKind::ReadOut) >= 1);
        QCOMPARE(requestsOf(*supply, RequestKind::Other) + requestsOf(*supply, RequestKind::Text), 0);
        QCOMPARE(supply->requests().back().kind, RequestKind::ReadOut);
    }

    // A FIFO that no program writes (the configuration file) or reads (-o)
    // holds the run until a stop signal ends it, which then leaves nothing
    // behind; the port is not held meanwhile.
    void aFifoWithoutItsOtherEndWaitsUntilAStopSignal_data()
    {
        QTest::addColumn<QStringList>("args");  // FIFO and PORT stand for the two
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("requests");  // what the supply hears before the wait
        const std::pair<const char*, QStringList> commands[] = {
            {"send", {"send", "FIFO", "--port", "PORT"}},
            {"diff with the supply", {"diff", "FIFO", "--port", "PORT"}},
            {"station", {"station", "FIFO", "--port", "PORT"}},
            {"load -o", {"load", "--port", "PORT", "-o", "FIFO"}},
        };
        for (const auto& [name, args] : commands)
            for (const int signal : {SIGINT, SIGTERM, SIGHUP})
                QTest::addRow("%s, %s", name, signalName(signal))
                    << args << signal << (args.front() == "load" ? 2 : 0);
    }
    void aFifoWithoutItsOtherEndWaitsUntilAStopSignal()
    {
        QFETCH(QStringList, args);
        QFETCH(int, signal);
        QFETCH(int, requests);
        auto supply = startSupply(supplyModel(0x85));
        const std::string port = supply->devicePath();
        const termios found = giveForeignSettings(supply->terminalPath());
        QTemporaryDir dir;
        const QString fifo = dir.filePath("plant-fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        args.replaceInStrings(QRegularExpression("^FIFO$"), fifo);
        args.replaceInStrings(QRegularExpression("^PORT$"), QString::fromStdString(port));

        QProcess program;
        program.start(RO400CTL, args);
        QVERIFY(program.waitForStarted());
        if (requests > 0)
            QVERIFY(supply->waitForRequests(std::size_t(requests), kWaitMs));
        // Waiting on the FIFO: the port is free for another program.
        QVERIFY(!program.waitForFinished(300));
        QVERIFY(!QFile::exists(QString::fromStdString(PortLock::lockFilePath(port))));
        QCOMPARE(runCtl({"identify", "--port", port}).status, 0);
        const std::size_t heard = supply->requests().size();

        ::kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY(program.waitForFinished(kWaitMs));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 128 + signal, qPrintable(err));
        QVERIFY2(err.endsWith(QString("ro400ctl: stopped by %1\n").arg(signalName(signal))),
                 qPrintable(err));
        QCOMPARE(supply->requests().size(), heard);
        verifyPortLeftAsFound(*supply, port, found);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }

    // Output into a pipe whose reader has gone (| head -1): the exchange
    // under way ends, the port is left as found, the run exits 2; a station
    // finishes the unit under way and logs it first.
    void outputIntoAClosedPipeEndsTheRunCleanly_data()
    {
        QTest::addColumn<QStringList>("args");  // PORT and FILE, LOG stand for theirs
        QTest::addColumn<int>("closedFd");      // 1: standard output, 2: standard error
        QTest::newRow("identify, the trace")
            << QStringList{"identify", "--port", "PORT", "--trace"} << 2;
        QTest::newRow("send, the trace") << QStringList{"send", "FILE", "--port", "PORT", "--trace"}
                                         << 2;
        QTest::newRow("load, its file") << QStringList{"load", "--port", "PORT"} << 1;
        QTest::newRow("identify --json") << QStringList{"identify", "--json", "--port", "PORT"}
                                         << 1;
        QTest::newRow("station, its unit lines")
            << QStringList{"station", "FILE", "--port", "PORT", "--log", "LOG"} << 1;
    }
    void outputIntoAClosedPipeEndsTheRunCleanly()
    {
        QFETCH(QStringList, args);
        QFETCH(int, closedFd);
        // Late answers keep each exchange on the line while the trace is
        // written.
        LateSupply late;
        auto& supply = late.server;
        const std::string& port = late.port;
        const termios& found = late.found;
        QTemporaryDir dir;
        const QString log = dir.filePath("units.jsonl");
        args = withPortAndFile(args, port, dir);
        args.replaceInStrings(QRegularExpression("^LOG$"), log);

        ClosedPipe closed;
        QProcess program;
        closed.attach(program, closedFd);
        program.start(RO400CTL, args);
        QVERIFY(program.waitForFinished(kWaitMs));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 2, qPrintable(err));
        if (closedFd == 1)
            QVERIFY2(err.contains("Broken pipe"), qPrintable(err));
        verifyPortLeftAsFound(*supply, port, found);
        if (args.front() == "station") {
            // The unit under way was finished and logged, no further one
            // was started.
            QFile records(log);
            QVERIFY(records.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = records.readAll().split('\n');
            QCOMPARE(lines.size(), 2);  // one record and the empty rest
            QCOMPARE(QJsonDocument::fromJson(lines.front()).object()["result"].toString(), "PASS");
            QCOMPARE(requestsOf(*supply, RequestKind::Write), 1);
        }
    }

    // Output into a terminal stopped by Ctrl+S never goes out: a stop
    // signal still ends the run, within the exchange's own bounds, and
    // leaves the port as found (a station ends as a stop always ends it,
    // well). The text held back is given up.
    void aStopSignalEndsARunWhoseTerminalIsStopped_data()
    {
        QTest::addColumn<QStringList>("args");  // PORT and FILE stand for theirs
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("status");
        const std::pair<const char*, QStringList> commands[] = {
            {"identify, the trace", {"identify", "--port", "PORT", "--trace"}},
            {"load, its file", {"load", "--port", "PORT"}},
            {"send, the trace", {"send", "FILE", "--port", "PORT", "--trace"}},
            {"station, its notes", {"station", "FILE", "--port", "PORT"}},
        };
        for (const auto& [name, args] : commands)
            for (const int signal : {SIGINT, SIGTERM, SIGHUP})
                QTest::addRow("%s, %s", name, signalName(signal))
                    << args << signal << (args.front() == "station" ? 0 : 128 + signal);
    }
    void aStopSignalEndsARunWhoseTerminalIsStopped()
    {
        QFETCH(QStringList, args);
        QFETCH(int, signal);
        QFETCH(int, status);
        LateSupply supply;
        QTemporaryDir dir;
        args = withPortAndFile(args, supply.port, dir);

        StoppedTerminal terminal;
        QProcess program;
        terminal.attach(program);
        program.start(RO400CTL, args);
        QVERIFY(program.waitForStarted());
        // Held at its first output, wherever that comes.
        QVERIFY(!program.waitForFinished(500));
        ::kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY2(program.waitForFinished(kWaitMs), "still running after the stop signal");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        verifyPortLeftAsFound(*supply.server, supply.port, supply.found);
    }

    // A link to a port and the port's own path are one port: two runs
    // started on the two names take turns, each send whole.
    void twoNamesForOnePortTakeTurns_data()
    {
        QTest::addColumn<bool>("linkFirst");
        QTest::newRow("the link first, then the port") << true;
        QTest::newRow("the port first, then the link") << false;
    }
    void twoNamesForOnePortTakeTurns()
    {
        QFETCH(bool, linkFirst);
        FaultPlan faults;
        faults.fault = Fault::Late;
        faults.lateMs = 60;
        auto supply = startSupply(supplyModel(0x85), {}, faults);
        QTemporaryDir dir;
        const QString file = QString::fromStdString(writeConfigFile(dir, "plant.txt", plantConfig()));
        const QString target = QString::fromStdString(supply->devicePath());
        const QString link = dir.filePath("port-link");
        QVERIFY(QFile::link(target, link));

        QProcess first, second;
        first.start(RO400CTL, {"send", file, "--port", linkFirst ? link : target});
        QVERIFY(supply->waitForRequests(1, kWaitMs));
        second.start(RO400CTL, {"send", file, "--port", linkFirst ? target : link});
        QVERIFY(first.waitForFinished(kWaitMs));
        QVERIFY(second.waitForFinished(kWaitMs));

        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardError().contains("is held by process"));
        QVERIFY(wholeSendsInARow(kindsHeard(*supply), 2));
    }

    // The lock itself, taken over and over by several takers at once while
    // another program looks at it: it is never held by two at the same
    // time, and never found empty (which reads as no holder at all).
    void theLockIsHeldByOneTakerAtATime()
    {
        const std::string device = "/dev/ro400-lock-contest";
        const std::string lockFile = PortLock::lockFilePath(device);
        std::atomic<int> holders{0}, overlaps{0}, taken{0}, foundEmpty{0};
        std::atomic<bool> done{false};
        std::thread looker([&] {
            while (!done) {
                const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0)
                    continue;
                char text[64];
                foundEmpty += ::read(fd, text, sizeof text) == 0;
                ::close(fd);
            }
        });
        std::vector<std::thread> takers;
        for (int t = 0; t < 3; ++t)
            takers.emplace_back([&] {
                for (int i = 0; i < 2000; ++i) {
                    PortLock lock;
                    if (!lock.acquire(device))
                        continue;
                    overlaps += holders.fetch_add(1) != 0;
                    taken += 1;
                    holders -= 1;
                }
            });
        for (std::thread& t : takers)
            t.join();
        done = true;
        looker.join();
        QCOMPARE(overlaps.load(), 0);
        QCOMPARE(foundEmpty.load(), 0);
        QVERIFY(taken > 0);
        QVERIFY(!QFile::exists(QString::fromStdString(lockFile)));
    }

    // Several runs started at the same moment on one port queue on its
    // lock: none reaches the port without it, none is told it is held by
    // another program.
    void runsStartedAtOnceQueueOnTheLock_data()
    {
        QTest::addColumn<int>("runs");
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
        QTest::newRow("four") << 4;
    }
    void runsStartedAtOnceQueueOnTheLock()
    {
        QFETCH(int, runs);
        auto supply = startSupply(supplyModel(0x85));
        QTemporaryDir dir;
        const QString file = QString::fromStdString(writeConfigFile(dir, "plant.txt", plantConfig()));
        const QString port = QString::fromStdString(supply->devicePath());
        std::vector<std::unique_ptr<QProcess>> programs;
        for (int i = 0; i < runs; ++i)
            programs.push_back(std::make_unique<QProcess>());
        for (auto& program : programs)
            program->start(RO400CTL, {"send", file, "--port", port, "--wait", "30"});
        for (auto& program : programs) {
            QVERIFY(program->waitForFinished(kWaitMs));
            const QByteArray err = program->readAllStandardError();
            QVERIFY2(program->exitCode() == 0, err.constData());
            QVERIFY2(!err.contains("held by another program"), err.constData());
        }
        QVERIFY(wholeSendsInARow(kindsHeard(*supply), std::size_t(runs)));
    }
};

QTEST_GUILESS_MAIN(TestCtlInterrupted)
#include "test_ctl_interrupted.moc"
