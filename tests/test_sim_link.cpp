// ro400-sim --link: a link a running simulator serves stays its own, and
// a second simulator names the owner; a link whose terminal is gone or
// belongs to no simulator is replaced.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "sim/pty_server.h"

namespace {

constexpr int kWaitMs = 10000;

// A simulator started with --link; empty path when it did not serve.
struct Simulator {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString printed;  // the path it serves under

    explicit Simulator(const QString& link)
    {
        process->start(RO400_SIM, {"--link", link});
        if (!process->waitForStarted(kWaitMs))
            return;
        while (!process->canReadLine() && process->state() == QProcess::Running)
            process->waitForReadyRead(100);
        printed = QString::fromUtf8(process->readLine()).trimmed();
    }
    ~Simulator()
    {
        if (process->state() == QProcess::Running) {
            process->terminate();
            process->waitForFinished(kWaitMs);
        }
    }
};

}  // namespace

class TestSimLink : public QObject {
    Q_OBJECT

private slots:
    void linkOfARunningSimulatorIsRefused()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath("bench-port");
        Simulator first(link);
        QCOMPARE(first.printed, link);
        const QString terminal = QFileInfo(link).symLinkTarget();

        QProcess second;
        second.start(RO400_SIM, {"--link", link});
        QVERIFY(second.waitForFinished(kWaitMs));
        const QString err = QString::fromUtf8(second.readAllStandardError());
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        QVERIFY2(err.contains(QString("belongs to the simulated supply of process %1")
                                  .arg(first.process->processId())),
                 qPrintable(err));
        QVERIFY(second.readAllStandardOutput().isEmpty());
        QCOMPARE(QFileInfo(link).symLinkTarget(), terminal);
        QCOMPARE(first.process->state(), QProcess::Running);
    }

    // What the link points to when the second simulator starts.
    void linkWithoutARunningSimulatorIsReplaced_data()
    {
        QTest::addColumn<QString>("leftBy");
        QTest::newRow("a simulator that was stopped") << "stopped simulator";
        QTest::newRow("a terminal another program serves") << "other program";
    }
    void linkWithoutARunningSimulatorIsReplaced()
    {
        QFETCH(QString, leftBy);
        QTemporaryDir dir;
        const QString link = dir.filePath("bench-port");
        ro400::sim::PtyServer other{ro400::sim::SimulatedSupply(), {}};
        if (leftBy == "stopped simulator") {
            // Killed: it had no chance to take its link away.
            Simulator gone(link);
            QCOMPARE(gone.printed, link);
            gone.process->kill();
            QVERIFY(gone.process->waitForFinished(kWaitMs));
            QVERIFY(QFileInfo(link).isSymLink());
            QVERIFY(!QFileInfo::exists(QFileInfo(link).symLinkTarget()));
        } else {
            QVERIFY(other.start());
            QVERIFY(QFile::link(QString::fromStdString(other.terminalPath()), link));
        }
        const QString before = QFileInfo(link).symLinkTarget();

        Simulator next(link);
        QCOMPARE(next.printed, link);
        const QString now = QFileInfo(link).symLinkTarget();
        QVERIFY2(QFileInfo::exists(now), qPrintable(now));
        QCOMPARE(next.process->state(), QProcess::Running);
        // The freed number of a stopped one may come back; a held one cannot.
        if (leftBy == "other program")
            QVERIFY2(now != before, qPrintable(now));
    }
};

QTEST_GUILESS_MAIN(TestSimLink)
#include "test_sim_link.moc"
