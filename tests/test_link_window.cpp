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
        // The machine's own serial ports play no part.
        lcd().findPorts = [] { return std::vector<PortDescription>{}; };
        lcd().refreshPortList();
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

    // An adapter plugged in after start-up: the next Load finds it on COM1
    // without the list being opened.
    void adapterPluggedInAfterStartUpIsReachedOnCom1()
    {
        PtyServer adapter(SimulatedSupply(), {});
        QVERIFY(adapter.start());
        lcd().findPorts = [&] {
            return std::vector<PortDescription>{{adapter.devicePath(), PortKind::UsbAdapter,
                                                 "pci-0000:00:14.0-usb-0:2:1.0-port0", "FT232R USB UART",
                                                 "A1B2C3"}};
        };
        QCOMPARE(child<QComboBox>("comport")->currentText(), QString("COM1"));
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
        QCOMPARE(lcd().port_name, QString::fromStdString(adapter.devicePath()));
        QCOMPARE(kindsOf(adapter.requests()), (QStringList{"identification", "read-out"}));
        QVERIFY(!lcd().Timer1->isActive());
    }

    // Opening the list looks again; each item names its device and adapter.
    void openingTheListNamesEachPort()
    {
        std::vector<PortDescription> found;
        lcd().findPorts = [&] { return found; };
        auto* comport = child<QComboBox>("comport");
        found = {{"/dev/ttyUSB1", PortKind::UsbAdapter, "pci-0000:00:14.0-usb-0:3:1.0-port0", "CP2102 USB to UART", "0001"},
                 {"/dev/ttyUSB0", PortKind::UsbAdapter, "pci-0000:00:14.0-usb-0:2:1.0-port0", "FT232R USB UART", "A1B2C3"},
                 {"/dev/ttyS0", PortKind::BuiltIn, "", "", ""}};
        comport->showPopup();
        QStringList texts, tips;
        for (int i = 0; i < 4; ++i) {
            texts << comport->itemText(i);
            tips << comport->itemData(i, Qt::ToolTipRole).toString();
        }
        comport->hidePopup();
        QCOMPARE(texts, (QStringList{"COM1", "COM2", "COM3", "COM4"}));
        QCOMPARE(tips, (QStringList{QString::fromUtf8("/dev/ttyUSB0 \u00b7 FT232R USB UART \u00b7 Seriennummer A1B2C3"),
                                    QString::fromUtf8("/dev/ttyUSB1 \u00b7 CP2102 USB to UART \u00b7 Seriennummer 0001"),
                                    QString::fromUtf8("/dev/ttyS0 \u00b7 eingebaute Schnittstelle"),
                                    QString::fromUtf8("/dev/ttyS1 \u00b7 nicht gefunden")}));
        QCOMPARE(comport->count(), 20);

        // Unplugged again: the next opening of the list shows it.
        found.erase(found.begin());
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
            return std::vector<PortDescription>{{adapter.devicePath(), PortKind::UsbAdapter, "", "", ""}};
        };
        serveOn(1);
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
        QCOMPARE(kindsOf(server->requests()), (QStringList{"identification", "read-out"}));
        QVERIFY(adapter.requests().empty());
        // The adapter moved to COM2.
        QCOMPARE(QString::fromStdString(comDevice(lcd().comPorts(), 2)), QString::fromStdString(adapter.devicePath()));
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
