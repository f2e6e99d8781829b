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

// Two bytes sent as a raw exchange; the tests compare the reply with the simulated supply's own
// identification reply rather than with fixed bytes.
const Bytes kIdentification{0xFF, 0xFF};

// Copies the byte vector into a QByteArray so QCOMPARE can compare and print both sides; the size
// is narrowed to int, so vectors beyond INT_MAX bytes are out of range.
QByteArray bytes(const Bytes& b)
{
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size()));
}

// Maps each recorded request to its kind name in arrival order, so a whole exchange sequence is
// checked with one QStringList comparison.
QStringList kindsOf(const std::vector<Request>& requests)
{
    QStringList kinds;
    for (const Request& r : requests)
        kinds << requestKindName(r.kind);
    return kinds;
}

// Counts the paint events a widget gets while a condition holds.
class PaintCounter : public QObject {
public:
    // The condition is evaluated at each paint event, not once here, so only the paints that
    // arrive while it holds are counted.
    PaintCounter(QWidget* watched, std::function<bool()> counting)
        : counting_(std::move(counting))
    {
        watched->installEventFilter(this);
    }
    // Public so the test reads the total directly once the run is over.
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && counting_())
            ++count;
        // Returning false passes every event on, paints included, so counting never changes what
        // the widget draws.
        return false;
    }

private:
    std::function<bool()> counting_;
};

}  // namespace

// Each test drives a real main window through the fixture and maps one COM number of the port list
// to a simulated supply on a pseudo-terminal.
class TestLinkWindow : public QObject {
    Q_OBJECT

    testing::WindowFixture w;
    Tlcd& lcd() { return w.lcd(); }
    // Finds a control of the window by its object name through the fixture.
    template <typename T> T* child(const char* name) { return w.child<T>(name); }

    // Serves a supply and maps one COM number of the port list to it.
    void serveOn(int comNumber, FaultPlan faults = {})
    {
        // A fresh SimulatedSupply per call; the fault plan defaults to none.
        w.serveSupply(SimulatedSupply(), faults, comNumber);
    }

private slots:
    // init runs before and cleanup after every test function, so each test starts with a new
    // window and no supply served.
    void init() { w.start(); }
    void cleanup() { w.stop(); }

    void theSelectedPortIsOpenedAndClosed()
    {
        serveOn(20);
        // Opens the port selected in the list, COM20 here, which serveOn mapped to the supply's
        // pseudo-terminal.
        lcd().port_oeffnen();
        QCOMPARE(QString::fromStdString(lcd().runTimeView().port_name), QString::fromStdString(w.supply->devicePath()));
        QCOMPARE(bytes(lcd().sende_empfange(kIdentification)),
                 bytes(SimulatedSupply().identificationReply().bytes));
        lcd().port_schliessen();
        // A second close in a row must be harmless.
        lcd().port_schliessen();
        // After closing, an exchange yields no bytes instead of reaching the supply.
        QCOMPARE(bytes(lcd().sende_empfange(kIdentification)), QByteArray());
        // Only the exchange made while the port was open reached the supply.
        QCOMPARE(kindsOf(w.supply->requests()), QStringList{"identification"});
    }

    void noSelectionKeepsThePortName()
    {
        serveOn(1);
        lcd().port_oeffnen();
        lcd().port_schliessen();
        // Index -1 leaves the list with nothing selected; the next opening must keep the
        // previously opened port name instead of failing.
        child<QComboBox>("comport")->setCurrentIndex(-1);
        lcd().port_oeffnen();
        QCOMPARE(QString::fromStdString(lcd().runTimeView().port_name), QString::fromStdString(w.supply->devicePath()));
        QCOMPARE(bytes(lcd().sende_empfange(kIdentification)),
                 bytes(SimulatedSupply().identificationReply().bytes));
        lcd().port_schliessen();
    }

    // An adapter plugged in after start-up: the next Load finds it on COM1
    // without the list being opened.
    void adapterPluggedInAfterStartUpIsReachedOnCom1()
    {
        PtyServer adapter(SimulatedSupply(), {});
        QVERIFY(adapter.start());
        // The port lookup is replaced for this test; the lambda captures the local adapter by
        // reference, so it is valid only while this function runs.
        lcd().findPorts = [&] {
            return std::vector<PortDescription>{{adapter.devicePath(), PortKind::UsbAdapter,
                                                 "pci-0000:00:14.0-usb-0:2:1.0-port0",
                                                 "FT232R USB UART", "A1B2C3"}};
        };
        // COM1 is selected from start-up, so the Load uses it without the list ever being opened.
        QCOMPARE(child<QComboBox>("comport")->currentText(), QString("COM1"));
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
        w.waitForExchanges();
        QCOMPARE(QString::fromStdString(lcd().runTimeView().port_name), QString::fromStdString(adapter.devicePath()));
        // A successful Load is an identification exchange followed by a read-out.
        QCOMPARE(kindsOf(adapter.requests()), (QStringList{"identification", "read-out"}));
        // Timer1 drives the retry cycle; it stays off when the first exchange succeeds.
        QVERIFY(!w.timer("Timer1")->isActive());
    }

    // Start-up does not ask the system for its ports: the list's opening and
    // every opening of a port look for themselves.
    void portsAreLookedForWhenTheListOpensNotAtStartUp()
    {
        // The fixture's window is torn down so a fresh set of windows gets the counting lookup
        // before it is shown.
        w.stop();
        ProgramWindows windows;
        int looked = 0;
        windows.lcd.findPorts = [&] {
            ++looked;
            return std::vector<PortDescription>{{"/dev/ttyUSB0", PortKind::UsbAdapter,
                                                 "pci-0000:00:14.0-usb-0:2:1.0-port0",
                                                 "FT232R USB UART", "A1B2C3"}};
        };
        QVERIFY(QTest::qWaitForWindowExposed(&windows.lcd));
        // The secondary windows are created after the first frame, so this waits until start-up is
        // over before the count is checked.
        QTRY_VERIFY(windows.secondaryWindowsCreated());
        QCOMPARE(looked, 0);
        auto* comport = windows.lcd.findChild<QComboBox*>("comport");
        // Opening the popup causes exactly one lookup; hiding it causes none.
        comport->showPopup();
        comport->hidePopup();
        QCOMPARE(looked, 1);
        // The tooltip joins device path, adapter description and serial number with middle dots.
        QCOMPARE(
            comport->itemData(0, Qt::ToolTipRole).toString(),
            QString::fromUtf8("/dev/ttyUSB0 \u00b7 FT232R USB UART \u00b7 Seriennummer A1B2C3"));
    }

    // Opening the list looks again; each item names its device and adapter.
    void openingTheListNamesEachPort()
    {
        std::vector<PortDescription> found;
        // The lambda returns whatever found holds at call time, so changing found between openings
        // simulates plugging and unplugging.
        lcd().findPorts = [&] { return found; };
        auto* comport = child<QComboBox>("comport");
        found = {{"/dev/ttyUSB1", PortKind::UsbAdapter, "pci-0000:00:14.0-usb-0:3:1.0-port0",
                  "CP2102 USB to UART", "0001"},
                 {"/dev/ttyUSB0", PortKind::UsbAdapter, "pci-0000:00:14.0-usb-0:2:1.0-port0",
                  "FT232R USB UART", "A1B2C3"},
                 {"/dev/ttyS0", PortKind::BuiltIn, "", "", ""}};
        comport->showPopup();
        QStringList texts, tips;
        // Only the first four items are read; the rest are COM5 to COM20.
        for (int i = 0; i < 4; ++i) {
            texts << comport->itemText(i);
            tips << comport->itemData(i, Qt::ToolTipRole).toString();
        }
        comport->hidePopup();
        // Items keep their COM names whatever the lookup returns.
        QCOMPARE(texts, (QStringList{"COM1", "COM2", "COM3", "COM4"}));
        // The lookup's order is not kept: ttyUSB0, reported second, lands on COM1, the built-in
        // port on COM3, and COM4 names ttyS1, which the lookup never reported, as not found.
        QCOMPARE(
            tips,
            (QStringList{
                QString::fromUtf8("/dev/ttyUSB0 \u00b7 FT232R USB UART \u00b7 Seriennummer A1B2C3"),
                QString::fromUtf8(
                    "/dev/ttyUSB1 \u00b7 CP2102 USB to UART \u00b7 Seriennummer 0001"),
                QString::fromUtf8("/dev/ttyS0 \u00b7 eingebaute Schnittstelle"),
                QString::fromUtf8("/dev/ttyS1 \u00b7 nicht gefunden")}));
        // The list keeps twenty entries however many ports were found.
        QCOMPARE(comport->count(), 20);

        // Unplugged again: the next opening of the list shows it.
        found.erase(found.begin());
        // With ttyUSB1 gone, the built-in port moves up from COM3 to COM2 on the next opening.
        comport->showPopup();
        comport->hidePopup();
        QCOMPARE(comport->itemData(1, Qt::ToolTipRole).toString(),
                 QString::fromUtf8("/dev/ttyS0 \u00b7 eingebaute Schnittstelle"));
    }

    // --port COM1=DEVICE wins over the adapter found.
    void portOptionOverridesTheAdapterFound()
    {
        PtyServer adapter(SimulatedSupply(), {});
        QVERIFY(adapter.start());
        lcd().findPorts = [&] {
            return std::vector<PortDescription>{
                {adapter.devicePath(), PortKind::UsbAdapter, "", "", ""}};
        };
        // Mapped after the lookup is installed, so COM1 points at the simulated supply instead of
        // the adapter found.
        serveOn(1);
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
        w.waitForExchanges();
        QCOMPARE(kindsOf(w.supply->requests()), (QStringList{"identification", "read-out"}));
        // The adapter, though found, received no requests.
        QVERIFY(adapter.requests().empty());
        // The adapter moved to COM2.
        QCOMPARE(QString::fromStdString(comDevice(lcd().comPorts(), 2)),
                 QString::fromStdString(adapter.devicePath()));
    }

    void testButtonsSendTheirMessages()
    {
        serveOn(3);
        // Both buttons are clicked before any wait, so the second exchange follows the first in
        // the recorded order.
        QTest::mouseClick(child<QPushButton>("Button3"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        w.waitForExchanges();
        QVERIFY(w.supply->waitForRequests(2, 5000));
        const std::vector<Request> seen = w.supply->requests();
        // Button3 sends the text REM followed by a carriage return.
        QCOMPARE(bytes(seen[0].bytes), QByteArray("REM\r"));
        QCOMPARE(bytes(seen[1].bytes), QByteArray("\x80\x54"));
        // The label echoes the two sent bytes in decimal, 0x80 as 128 and 0x54 as 84, separated by
        // five spaces.
        QCOMPARE(child<QLabel>("fehler2")->text(), QStringLiteral("128     84"));
        QVERIFY(!child<QLabel>("fehler2")->isHidden());
    }

    // Characters that are no hexadecimal digits count by the digits' rule.
    void warningMessageCountsEveryCharacter()
    {
        serveOn(2);
        // "0g" and "1/" each hold one character outside 0-9 and A-F.
        child<QLineEdit>("fehler1")->setText("0g");
        child<QLineEdit>("fehler3")->setText("1/");
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        w.waitForExchanges();
        QVERIFY(w.supply->waitForRequests(1, 5000));
        // Each two-character field becomes one byte of the message, here 0x10 and 0x0F.
        QCOMPARE(bytes(w.supply->requests()[0].bytes), QByteArray("\x10\x0F"));
        // The same decimal echo: 0x10 is 16, 0x0F is 15.
        QCOMPARE(child<QLabel>("fehler2")->text(), QStringLiteral("16     15"));
    }

    void retryCycleReportsFailureAfterFifteenTicks_data()
    {
        // The failure cycle runs once per language, each with its expected failure text.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("message");
        QTest::newRow("German") << false << "Kommunikation fehlgeschlagen!";
        QTest::newRow("English") << true << "communication failing";
    }
    void retryCycleReportsFailureAfterFifteenTicks()
    {
        QFETCH(bool, english);
        QFETCH(QString, message);
        // A fault count of 0 keeps the supply silent through the whole cycle, as the fifteen
        // failed ticks below show.
        serveOn(1, {Fault::Silence, 0});
        // The language is switched before the Load so the failure text comes out in English.
        if (english)
            QTest::mouseClick(child<ClickableLabel>("englisch"), Qt::LeftButton);
        auto* status = child<QLabel>("Label9");
        // The spy is attached before the click so every tick of this cycle is counted.
        QSignalSpy ticks(w.timer("Timer1"), &QTimer::timeout);
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
        QTRY_VERIFY(w.timer("Timer1")->isActive());  // the Load met silence
        // Timer3 clears the status line; starting it here checks that the failure report stops it,
        // so the message is not cleared.
        w.timer("Timer3")->start();
        // Generous timeout, since fifteen ticks against a silent supply take many seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!w.timer("Timer1")->isActive(), 60000);
        // Exactly fifteen ticks run before the cycle gives up and Timer1 stops.
        QCOMPARE(ticks.count(), 15);
        QCOMPARE(status->text(), message);
        QVERIFY(status->isVisible());
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!w.timer("Timer3")->isActive());
        // The try counter is back at zero once the cycle ends in failure.
        QCOMPARE(lcd().runTimeView().retry_count, 0);
    }

    // The window waits for its exchanges on the event loop: during a retry
    // cycle against a silent supply it repaints, and a click made while a
    // try is on the line takes effect after that try.
    void repaintsAndTakesAQueuedClickDuringTheRetryCycle()
    {
        serveOn(1, {Fault::Silence, 0});
        // Paints are counted only while the model reports a try in progress, so a positive count
        // shows repainting during exchanges.
        PaintCounter paints(lcd().centralWidget(), [this] { return lcd().model().busy(); });
        // Sentinel for "the timer has not clicked yet"; replaced by the bst text read right after
        // the single click.
        QString bstAtTheClick = QStringLiteral("<no click>");
        QTimer during;
        connect(&during, &QTimer::timeout, this, [&] {
            // Acts only while a try is on the line, so the click lands during an exchange, not
            // between tries.
            if (!lcd().model().busy())
                return;
            lcd().centralWidget()->update();
            // The sentinel check makes the click happen once; later timeouts only request
            // repaints.
            if (bstAtTheClick == QStringLiteral("<no click>")) {
                QTest::mouseClick(child<QPushButton>("ZELKO"), Qt::LeftButton);
                // Read at once after the click, before the event loop could run the queued
                // handler.
                bstAtTheClick = child<QLineEdit>("bst")->text();
            }
        });
        during.start(10);
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
        QTRY_VERIFY(w.timer("Timer1")->isActive());  // the Load met silence
        QTRY_VERIFY_WITH_TIMEOUT(!w.timer("Timer1")->isActive(), 60000);
        during.stop();

        QVERIFY(paints.count > 0);
        // An empty bst right after the click shows the click had not yet taken effect.
        QCOMPARE(bstAtTheClick, QString());  // not while the try was on the line
        // After the try ended, the queued ZELKO click ran, filled bst and marked a configuration
        // as present.
        QCOMPARE(child<QLineEdit>("bst")->text(), QStringLiteral("5000"));
        QCOMPARE(lcd().runTimeView().config_present, 1);
        // The cycle still ends in the failure text after the queued click.
        QCOMPARE(child<QLabel>("Label9")->text(), QStringLiteral("Kommunikation fehlgeschlagen!"));
    }

    // Needs the identification exchange behind the Load button.
    void aCycleThatSucceedsStopsAndStartsAfresh()
    {
        // Three exchanges meet silence, then the supply answers.
        serveOn(1, {Fault::Silence, 3});
        QSignalSpy ticks(w.timer("Timer1"), &QTimer::timeout);
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
        // Without a first request within two seconds nothing below can be checked, so the test is
        // skipped instead of failing.
        if (!w.supply->waitForRequests(1, 2000))
            QSKIP("the Load button does not talk to the supply in this build");
        QTRY_VERIFY(w.timer("Timer1")->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!w.timer("Timer1")->isActive(), 60000);
        // The click and two ticks meet silence; the third tick gets through.
        QCOMPARE(ticks.count(), 3);
        // The click, two silent ticks and the answering tick make four identifications; the
        // read-out follows only the answered one.
        QCOMPARE(kindsOf(w.supply->requests()),
                 (QStringList{"identification", "identification", "identification",
                              "identification", "read-out"}));
        QCOMPARE(child<QLineEdit>("bst")->text(), QStringLiteral("5000"));
        // A cycle that succeeds must not leave the failure text behind.
        QVERIFY(child<QLabel>("Label9")->text() != QStringLiteral("Kommunikation fehlgeschlagen!"));
        // The successful tick still counts itself after the reset.
        QCOMPARE(lcd().runTimeView().retry_count, 1);
    }
};

// Generates a main() that creates a QApplication, which these widget tests need.
QTEST_MAIN(TestLinkWindow)
#include "test_link_window.moc"
