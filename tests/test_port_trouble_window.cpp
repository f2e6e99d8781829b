// The main window on a port that cannot be opened, through the real
// terminal line: the retry cycle runs as for a silent supply, then the
// status line names the device, why it did not open and what to do, in the
// language shown and in red. A port held between the exchanges of another
// program (a ro400ctl send holds its lock file for the whole command) is
// such a port.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "serial/port_lock.h"
#include "widgets/clickable_label.h"
#include "tests/window_fixture.h"

using namespace ro400;

class TestPortTroubleWindow : public QObject {
    Q_OBJECT

    testing::WindowFixture w;

private slots:
    void init() { w.start(); }
    void cleanup() { w.stop(); }

    void theStatusLineSaysWhyThePortDidNotOpen_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("message");  // %1: the device, %2: the holder's process id
        QTest::newRow("missing, German")
            << false << false
            << "Port %1 existiert nicht:\nPortnamen prüfen und ob der serielle Adapter "
               "eingesteckt ist";
        QTest::newRow("missing, English")
            << false << true
            << "port %1 does not exist:\ncheck the port name and that the serial adapter is "
               "plugged in";
        QTest::newRow("held, German")
            << true << false
            << "Port %1 ist von einem anderen Programm belegt (Prozess %2 (sleep)):\ndieses "
               "Programm schließen und erneut versuchen";
        QTest::newRow("held, English")
            << true << true
            << "port %1 is held by another program (process %2 (sleep)):\nclose that program "
               "and try again";
    }
    void theStatusLineSaysWhyThePortDidNotOpen()
    {
        QFETCH(bool, held);
        QFETCH(bool, english);
        QFETCH(QString, message);
        std::string device = "/dev/ro400-no-such-port";
        // Another program's lock file on a port that is there: what the
        // window meets while a ro400ctl command holds it.
        QProcess holder;
        if (held) {
            w.serveSupply(sim::SimulatedSupply{});
            device = w.supply->devicePath();
            holder.start("sleep", {"60"});
            QVERIFY(holder.waitForStarted());
            QFile lock(QString::fromStdString(PortLock::lockFilePath(device)));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(QByteArray::number(holder.processId()) + "\nsleep\nhost\n");
        } else {
            PortMap ports;
            ports.map(1, device);
            w.lcd().setPortMap(ports);
            w.child<QComboBox>("comport")->setCurrentIndex(0);
        }
        if (english)
            QTest::mouseClick(w.child<ClickableLabel>("englisch"), Qt::LeftButton);
        auto* status = w.child<QLabel>("Label9");
        w.click("Button1");
        QVERIFY(w.timer("Timer1")->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!w.timer("Timer1")->isActive(), 60000);

        QCOMPARE(status->text(), message.arg(QString::fromStdString(device))
                                     .arg(held ? holder.processId() : 0));
        QVERIFY(status->isVisible());
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // The whole message is shown and covers no caption, field or button
        // ("Bitte Port wählen" and the port list beside the status line).
        QVERIFY(status->height() >= status->heightForWidth(status->width()));
        for (QWidget* other : status->parentWidget()->findChildren<QWidget*>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            const auto* picture = qobject_cast<QLabel*>(other);
            const bool covers = other != status && other->isVisible()
                                && other->geometry().intersects(status->geometry());
            QVERIFY2(!covers || (picture && !picture->pixmap().isNull()),
                     qPrintable(other->objectName()));
        }
        if (held) {
            QVERIFY(w.supply->requests().empty());
            // The other program's lock is left as it was.
            QCOMPARE(PortLock::holderPid(device), long(holder.processId()));
            ::unlink(PortLock::lockFilePath(device).c_str());
            holder.kill();
            holder.waitForFinished();
        }
    }
};

QTEST_MAIN(TestPortTroubleWindow)
#include "test_port_trouble_window.moc"
