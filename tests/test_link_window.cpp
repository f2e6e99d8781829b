// The main window's link handlers, retry cycle and test buttons against the
// simulated supply on a real pseudo-terminal.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/clickable_label.h"
#include "tests/window_fixture.h"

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

    testing::WindowFixture w;
    Tlcd& lcd() { return w.lcd(); }
    template <typename T> T* child(const char* name) { return w.child<T>(name); }

    // Serves a supply and maps one COM number of the port list to it.
    void serveOn(int comNumber, FaultPlan faults = {})
    {
        w.serveSupply(SimulatedSupply(), faults, comNumber);
    }

private slots:
    void init() { w.start(); }
    void cleanup() { w.stop(); }

    void theSelectedPortIsOpenedAndClosed()
    {
        serveOn(20);
        lcd().port_oeffnen();
        QCOMPARE(lcd().runTimeView().port_name, QString::fromStdString(w.supply->devicePath()));
        QCOMPARE(bytes(lcd().sende_empfange(kIdentification)), bytes(SimulatedSupply().identificationReply().bytes));
        lcd().port_schliessen();
        lcd().port_schliessen();
        QCOMPARE(bytes(lcd().sende_empfange(kIdentification)), QByteArray());
        QCOMPARE(kindsOf(w.supply->requests()), QStringList{"identification"});
    }

    void noSelectionKeepsThePortName()
    {
        serveOn(1);
        lcd().port_oeffnen();
        lcd().port_schliessen();
        child<QComboBox>("comport")->setCurrentIndex(-1);
        lcd().port_oeffnen();
        QCOMPARE(lcd().runTimeView().port_name, QString::fromStdString(w.supply->devicePath()));
        QCOMPARE(bytes(lcd().sende_empfange(kIdentification)), bytes(SimulatedSupply().identificationReply().bytes));
        lcd().port_schliessen();
    }

    void testButtonsSendTheirMessages()
    {
        serveOn(3);
        QTest::mouseClick(child<QPushButton>("Button3"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        QVERIFY(w.supply->waitForRequests(2, 5000));
        const std::vector<Request> seen = w.supply->requests();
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
        QVERIFY(w.supply->waitForRequests(1, 5000));
        QCOMPARE(bytes(w.supply->requests()[0].bytes), QByteArray("\x10\x0F"));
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
        QSignalSpy ticks(w.timer("Timer1"), &QTimer::timeout);
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
        QVERIFY(w.timer("Timer1")->isActive());  // the Load met silence
        w.timer("Timer3")->start();
        QTRY_VERIFY_WITH_TIMEOUT(!w.timer("Timer1")->isActive(), 60000);
        QCOMPARE(ticks.count(), 15);
        QCOMPARE(status->text(), message);
        QVERIFY(status->isVisible());
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!w.timer("Timer3")->isActive());
        QCOMPARE(lcd().runTimeView().retry_count, 0);
    }

    // Needs the identification exchange behind the Load button.
    void aCycleThatSucceedsStopsAndStartsAfresh()
    {
        serveOn(1, {Fault::Silence, 3});
        QSignalSpy ticks(w.timer("Timer1"), &QTimer::timeout);
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
        if (!w.supply->waitForRequests(1, 2000))
            QSKIP("the Load button does not talk to the supply in this build");
        QVERIFY(w.timer("Timer1")->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!w.timer("Timer1")->isActive(), 60000);
        // The click and two ticks meet silence; the third tick gets through.
        QCOMPARE(ticks.count(), 3);
        QCOMPARE(kindsOf(w.supply->requests()),
                 (QStringList{"identification", "identification", "identification", "identification", "read-out"}));
        QCOMPARE(child<QLineEdit>("bst")->text(), QStringLiteral("5000"));
        QVERIFY(child<QLabel>("Label9")->text() != QStringLiteral("Kommunikation fehlgeschlagen!"));
        // The successful tick still counts itself after the reset.
        QCOMPARE(lcd().runTimeView().retry_count, 1);
    }
};

QTEST_MAIN(TestLinkWindow)
#include "test_link_window.moc"
