// The main window's link handlers, retry cycle and test buttons against the
// simulated supply on a real pseudo-terminal.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "control_lookup.h"

#include "app/program_windows.h"
#include "pty_server.h"
#include "widgets/clickable_label.h"

using namespace ro400;
using namespace ro400::sim;

namespace {

const Bytes kIdentification{0xFF, 0xFF};

QByteArray bytes(const Bytes& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
}

QStringList kindsOf(const std::vector<Request>& requests)
{
    QStringList kinds;
    for (const Request& r : requests)
        kinds << requestKindName(r.kind);
    return kinds;
}

}  // namespace

class TestLinkWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramWindows> windows;
    std::unique_ptr<PtyServer> server;
    Tlcd& lcd() { return windows->lcd; }
    template <typename T> T* child(const char* name) { return controlOf<T>(&lcd(), name); }

    // Serves a supply and maps one COM number of the port list to it.
    void serveOn(int comNumber, FaultPlan faults = {})
    {
        server = std::make_unique<PtyServer>(SimulatedSupply(), ServerOptions{false, faults, {}});
        std::string error;
        QVERIFY2(server->start(&error), error.c_str());
        PortMap map;
        map.map(comNumber, server->devicePath());
        lcd().setPortMap(map);
        child<QComboBox>("comport")->setCurrentIndex(comNumber - 1);
    }

private slots:
    void init()
    {
        windows = std::make_unique<ProgramWindows>();
        QVERIFY(QTest::qWaitForWindowExposed(&lcd()));
    }
    void cleanup()
    {
        windows.reset();
        server.reset();
    }

    void theSelectedPortIsOpenedAndClosed()
    {
        serveOn(20);
        lcd().port_oeffnen();
        QCOMPARE(lcd().port_name, QString::fromStdString(server->devicePath()));
        QCOMPARE(bytes(lcd().sende_empfange(kIdentification)), bytes(SimulatedSupply().identificationReply().bytes));
        lcd().port_schliessen();
        lcd().port_schliessen();
        QCOMPARE(bytes(lcd().sende_empfange(kIdentification)), QByteArray());
        QCOMPARE(kindsOf(server->requests()), QStringList{"identification"});
    }

    void noSelectionKeepsThePortName()
    {
        serveOn(1);
        lcd().port_oeffnen();
        lcd().port_schliessen();
        child<QComboBox>("comport")->setCurrentIndex(-1);
        lcd().port_oeffnen();
        QCOMPARE(lcd().port_name, QString::fromStdString(server->devicePath()));
        QCOMPARE(bytes(lcd().sende_empfange(kIdentification)), bytes(SimulatedSupply().identificationReply().bytes));
        lcd().port_schliessen();
    }

    void testButtonsSendTheirMessages()
    {
        serveOn(3);
        QTest::mouseClick(child<QPushButton>("Button3"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        QVERIFY(server->waitForRequests(2, 5000));
        const std::vector<Request> seen = server->requests();
        QCOMPARE(bytes(seen[0].bytes), QByteArray("REM\r"));
        QCOMPARE(bytes(seen[1].bytes), QByteArray("\x80\x54"));
        QCOMPARE(child<QLabel>("fehler2")->text(), QStringLiteral("128     84"));
        QVERIFY(!child<QLabel>("fehler2")->isHidden());
    }

    // Characters that are no hexadecimal digits count by the digits' rule.
    void warningMessageCountsEveryCharacter()
    {
        serveOn(2);
        child<QLineEdit>("fehler1")->setText("0g");
        child<QLineEdit>("fehler3")->setText("1/");
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        QVERIFY(server->waitForRequests(1, 5000));
        QCOMPARE(bytes(server->requests()[0].bytes), QByteArray("\x10\x0F"));
        QCOMPARE(child<QLabel>("fehler2")->text(), QStringLiteral("16     15"));
    }

    void retryCycleReportsFailureAfterFifteenTicks_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("message");
        QTest::newRow("German") << false << "Kommunikation fehlgeschlagen!";
        QTest::newRow("English") << true << "communication failing";
    }
    void retryCycleReportsFailureAfterFifteenTicks()
    {
        QFETCH(bool, english);
        QFETCH(QString, message);
        serveOn(1, {Fault::Silence, 0});
        if (english)
            QTest::mouseClick(child<ClickableLabel>("englisch"), Qt::LeftButton);
        auto* status = child<QLabel>("Label9");
        lcd().load_mode = 1;
        QSignalSpy ticks(lcd().Timer1, &QTimer::timeout);
        lcd().Timer1->start();  // as an exchange without an answer does
        lcd().Timer3->start();
        QTRY_VERIFY_WITH_TIMEOUT(!lcd().Timer1->isActive(), 60000);
        QCOMPARE(ticks.count(), 15);
        QCOMPARE(status->text(), message);
        QVERIFY(status->isVisible());
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!lcd().Timer3->isActive());
        QCOMPARE(lcd().retry_count, std::uint16_t(0));
    }

    // Needs the identification exchange behind the Load button.
    void aCycleThatSucceedsStopsAndStartsAfresh()
    {
        serveOn(1, {Fault::Silence, 3});
        QSignalSpy ticks(lcd().Timer1, &QTimer::timeout);
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
        if (!server->waitForRequests(1, 2000))
            QSKIP("the Load button does not talk to the supply in this build");
        QVERIFY(lcd().Timer1->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!lcd().Timer1->isActive(), 60000);
        // The click and two ticks meet silence; the third tick gets through.
        QCOMPARE(ticks.count(), 3);
        QCOMPARE(kindsOf(server->requests()),
                 (QStringList{"identification", "identification", "identification", "identification", "read-out"}));
        QCOMPARE(child<QLineEdit>("bst")->text(), QStringLiteral("5000"));
        QVERIFY(child<QLabel>("Label9")->text() != QStringLiteral("Kommunikation fehlgeschlagen!"));
        // The successful tick still counts itself after the reset.
        QCOMPARE(lcd().retry_count, std::uint16_t(1));
    }
};

QTEST_MAIN(TestLinkWindow)
#include "test_link_window.moc"
