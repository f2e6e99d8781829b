// The window program's own start and end: it starts without a word on
// standard error, and a stop signal (Ctrl-C, SIGTERM, SIGHUP) closes it as
// Exit does, also in the middle of an exchange, leaving the port as found.
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <memory>
#include <unistd.h>

#include "app/program_windows.h"
#include "app/stop_signal_watch.h"
#include "serial/port_lock.h"
#include "serial/terminal_transport.h"
#include "sim/pty_server.h"
#include "tests/terminal_settings.h"

using namespace ro400;
using namespace ro400::testing;

namespace {

QStringList messages;

void collect(QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; }

// What the offscreen platform of the tests says about itself (a desktop's
// platform does what it is asked); everything else counts.
QStringList withoutPlatformNotes(const QStringList& lines)
{
    QStringList kept;
    for (const QString& line : lines)
        if (!line.startsWith("This plugin does not support") && !line.isEmpty())
            kept << line;
    return kept;
}

// Whether the process has its handler for the signal in place (the
// SigCgt mask of /proc), so a signal sent now is caught, not fatal.
bool catches(qint64 pid, int signal)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

// Whether the process holds the signal back (the SigBlk mask of /proc):
// it is starting up, and a signal sent now waits for its handler.
bool holdsBack(qint64 pid, int signal)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigBlk:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

const char* signalName(int signal)
{
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "SIGHUP";
}

}  // namespace

class TestProgramStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The tests close windows; the test program goes on.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    void init() { messages.clear(); }

    // The three windows as the program creates them, the about window shown
    // and named for screen readers in both languages.
    void startUpWritesNothing()
    {
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        {
            ProgramWindows windows;
            QVERIFY(QTest::qWaitForWindowExposed(&windows.lcd));
            QTRY_VERIFY(windows.secondaryWindowsCreated());
            windows.lcd.Info1Click();
            windows.lcd.englischClick();
            windows.lcd.Info1Click();
            windows.lcd.deutschClick();
            windows.lcd.Bedienung1Click();
            QCoreApplication::processEvents();
        }
        qInstallMessageHandler(previous);
        const QStringList said = withoutPlatformNotes(messages);
        QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
    }

    // A stop signal while a Load waits for a slow supply: the window closes,
    // the read-out never comes, and the port is left as it was found.
    void aStopSignalDuringAnExchangeClosesTheWindowAndReleasesThePort_data()
    {
        QTest::addColumn<int>("signal");
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            QTest::newRow(signalName(signal)) << signal;
    }
    void aStopSignalDuringAnExchangeClosesTheWindowAndReleasesThePort()
    {
        QFETCH(int, signal);
        sim::FaultPlan faults;
        faults.fault = sim::Fault::Late;
        faults.lateMs = 100;
        sim::PtyServer supply(sim::SimulatedSupply{}, sim::ServerOptions{false, faults, {}});
        QVERIFY(supply.start());
        const std::string port = supply.devicePath();
        const termios found = giveForeignSettings(supply.terminalPath());
        {
            ProgramWindows windows;
            windows.lcd.findPorts = [] { return std::vector<PortDescription>{}; };
            PortMap ports;
            ports.map(1, port);
            windows.lcd.setPortMap(ports);
            QVERIFY(QTest::qWaitForWindowExposed(&windows.lcd));
            QTRY_VERIFY(!windows.lcd.findChild<QTimer*>("Timer2")->isActive());
            const StopSignalWatch watch([&windows] { windows.lcd.close(); });
            // The signal comes once the supply has the identification
            // request, while the window waits for the answer.
            QTimer sender;
            connect(&sender, &QTimer::timeout, [&] {
                if (supply.requests().empty())
                    return;
                sender.stop();
                ::raise(signal);
            });
            sender.start(1);
            QTest::mouseClick(windows.lcd.findChild<QPushButton*>("Button1"), Qt::LeftButton);
            QTRY_VERIFY(!windows.lcd.isVisible());
            QVERIFY(!windows.lcd.model().busy());
            QVERIFY(!windows.lcd.findChild<QTimer*>("Timer1")->isActive());
            QCOMPARE(windows.lcd.findChild<QLineEdit*>("bst")->text(), QString());
        }
        QCOMPARE(supply.requests().size(), std::size_t(1));
        QVERIFY(!QFile::exists(QString::fromStdString(PortLock::lockFilePath(port))));
        QVERIFY(sameSettings(settingsOf(supply.terminalPath()), found));
        TerminalTransport line;
        QVERIFY(line.open(port).open());
    }

    // The program itself: a stop signal ends it as Exit does, with status 0
    // and nothing on standard error.
    void theProgramEndsOnAStopSignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("duringStartUp");  // before the windows are made
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            QTest::addRow("%s", signalName(signal)) << signal << QStringList{} << false;
            QTest::addRow("%s, demo", signalName(signal)) << signal << QStringList{"--demo"}
                                                          << false;
            QTest::addRow("%s during start-up", signalName(signal))
                << signal << QStringList{} << true;
        }
    }
    void theProgramEndsOnAStopSignal()
    {
        QFETCH(int, signal);
        QFETCH(QStringList, args);
        QFETCH(bool, duringStartUp);
        QProcess program;
        program.start(RO400_CONFIG, args);
        QVERIFY(program.waitForStarted());
        if (duringStartUp) {
            // Looked at every millisecond: the start-up is over in a blink.
            QElapsedTimer waited;
            waited.start();
            while (!holdsBack(program.processId(), signal) && waited.elapsed() < 20000)
                QThread::usleep(1000);
            QVERIFY(holdsBack(program.processId(), signal));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(catches(program.processId(), signal), 20000);
        }
        ::kill(static_cast<pid_t>(program.processId()), signal);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QStringList said =
            withoutPlatformNotes(QString::fromUtf8(program.readAllStandardError()).split('\n'));
        QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
    }
};

QTEST_MAIN(TestProgramStart)
#include "test_program_start.moc"
