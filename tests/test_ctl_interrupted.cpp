// ro400ctl itself, run as a program against simulated supplies on real
// pseudo-terminals: a stop signal at each step of a send leaves nothing
// behind (no lock file, no exclusive mode, the terminal's settings as they
// were found) and ends with 128 and the signal's number; a command holds
// the port from its first exchange to its last, and a second run waits for
// it or, past --wait, names the holder.
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <thread>
#include <unistd.h>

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
};

QTEST_GUILESS_MAIN(TestCtlInterrupted)
#include "test_ctl_interrupted.moc"
