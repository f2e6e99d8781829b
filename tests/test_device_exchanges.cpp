// Load and Send as the technician does them: the buttons of the main window,
// a real pseudo-terminal and the simulated supply at its other end.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/example_supply_config.h"

#include "tests/hex_bytes.h"
#include "widgets/track_bar.h"
#include "tests/window_fixture.h"

using namespace ro400;
using sim::RequestKind;

// Registering the simulator's model and stored configuration as metatypes lets them travel through
// the QVariant-based columns of the _data() tables and come back out with QFETCH.
Q_DECLARE_METATYPE(ro400::sim::SupplyModel)
Q_DECLARE_METATYPE(ro400::sim::StoredConfig)

namespace {

// Red is the text colour an error in Label9 must have. Grey is what the Uout label must show when
// the track bar is disabled for a fixed-output supply.
const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);

// Builds a simulated model from its flag byte. By default the read-out carries no output-voltage
// bytes and no second version; readout_data switches each one on in a row of its own ("form 2",
// "form 3").
sim::SupplyModel model(std::uint8_t flags, bool outputVoltage = false, bool secondVersion = false)
{
    sim::SupplyModel m;
    m.flags = flags;
    m.outputVoltageBytes = outputVoltage;
    m.secondVersion = secondVersion;
    return m;
}

// The worked example configuration. Tests check its values as the window shows them: bst 12345,
// uab 123, pgood 22,0.
sim::StoredConfig exampleConfig() { return exampleSupplyConfig(); }

// Reduces the supply's request log to its kinds, kept in the order received, so a whole exchange
// such as identification then read-out compares as one list.
QList<RequestKind> kinds(const std::vector<sim::Request>& requests)
{
    QList<RequestKind> list;
    for (const auto& r : requests)
        list << r.kind;
    return list;
}

// Colours are read from the widget's own palette role WindowText, so every colour check in this
// file goes by that role.
QColor textColour(QWidget* w) { return w->palette().color(QPalette::WindowText); }

}  // namespace

// The fixture is shared by all slots, but init starts it and cleanup stops it around each test
// function and each data row. The window, supply, request log and errors therefore start fresh
// every time.
class TestDeviceExchanges : public QObject {
    Q_OBJECT

    testing::WindowFixture w;

    Tlcd& lcd() { return w.lcd(); }
    template <typename T> T* child(const char* name) { return w.child<T>(name); }
    QString textOf(const char* name) { return w.textOf(name); }
    void click(const char* button) { w.click(button); }
    // setText replaces the whole field at once without key events. Typing "" therefore leaves the
    // field empty, as the empty-field tests need.
    void type(const char* field, const QString& text) { child<QLineEdit>(field)->setText(text); }
    bool timerActive(const char* name) { return w.timer(name)->isActive(); }

    // Starts the simulated supply on COM1.
    void connectSupply(const sim::SupplyModel& m, const sim::StoredConfig& c = {},
                       sim::FaultPlan faults = {})
    {
        // The supply is built from the model and configuration and served on COM1 with its fault
        // plan. After this, w.supply->requests() lists what it received. The defaults mean an
        // empty stored configuration and no faults.
        w.serveSupply(sim::SimulatedSupply(m, c), faults);
    }

    // Saves the fields and opens them again, so they count as a file's.
    void fieldsFromAFile()
    {
        // The temporary folder and the file in it are removed when this method returns, which is
        // only after openFile has read the file back.
        QTemporaryDir dir;
        const QString path = dir.filePath("fields.txt");
        lcd().saveFile(path);
        lcd().openFile(path);
        // An empty error list shows that the save and the open both went through. config_present
        // equal to 1 is what makes the fields count as a file's, which the mains-system refusal
        // tests rely on.
        QCOMPARE(w.errors, QStringList{});
        QCOMPARE(lcd().runTimeView().config_present, 1);
    }

    // Fields a Send accepts: the factory settings of a 400 V supply.
    void fillFactoryFields()
    {
        // These values are the first row of sendWritesTheMessage, so changing any of them changes
        // that row's expected message.
        type("bst", "5000");
        type("pgood", "20,4");
        child<QComboBox>("fus")->setCurrentIndex(0);
        type("uab", "20");
        child<QCheckBox>("prog")->setCheckState(Qt::Checked);
        // Every box is set, so exactly the two named boxes end up ticked and all the others are
        // cleared, whatever the window held before.
        for (int i = 0; i < kSignalBoxCount; ++i)
            lcd().signalBox(i)->setChecked(kSignalBoxes[i].name == "port2_byte2_40"
                                           || kSignalBoxes[i].name == "portx_01");
        type("umin", "370");
        type("umax", "430");
        // The track bar counts tenths of a volt: 240 stands for 24,0 V, just as 245 shows as "24,5
        // Vdc" in readoutWithoutLineMonitorSetsOutputVoltage.
        child<TrackBar>("TrackBar1")->setValue(240);
    }

private slots:
    // Qt Test calls init before and cleanup after every test function, and again for each data
    // row.
    void init() { w.start(); }
    void cleanup() { w.stop(); }

    // Only model, lineMonitor and trackEnabled are fetched. The other columns are read by name
    // through QTEST.
    void identificationOnLoad_data()
    {
        QTest::addColumn<sim::SupplyModel>("model");
        QTest::addColumn<int>("lineMonitor");
        QTest::addColumn<QString>("label8");
        QTest::addColumn<bool>("trackEnabled");
        QTest::addColumn<QString>("fusSecond");
        QTest::addColumn<int>("voltageSystem");
        QTest::addColumn<QString>("modell");
        QTest::addColumn<QString>("status");
        // E4 03 85 62: line monitor, fixed output, 10 A, 400 V reported.
        QTest::newRow("E4 03 85 62") << model(0x85) << 1 << "Line Monitor integriert" << false
                                     << "Hick up" << 400 << "KTM 400/24-10"
                                     << "KTM 400/24-10  (400 V System)";
        // E4 03 18 FF: adjustable, 20 A, no line monitor.
        QTest::newRow("E4 03 18 FF") << model(0x18) << 0 << "ohne Line Monitor" << true
                                     << "Fuse Mode" << 445 << "KTAN 400/24-20"
                                     << "KTAN 400/24-20";
        // In this row the model label and the status differ: only the status carries the trailing
        // L and the 500 V system note.
        QTest::newRow("fixed 20 A without line monitor, 500 V")
            << model(0x0B) << 0 << "ohne Line Monitor" << false << "Hick up" << 500
            << "KTN 400/24-20"
            << "KTN 400/24-20L  (500 V System)";
    }
    void identificationOnLoad()
    {
        QFETCH(sim::SupplyModel, model);
        QFETCH(int, lineMonitor);
        QFETCH(bool, trackEnabled);
        connectSupply(model);
        // The fixture's click returns with both exchanges already in the log, so the comparisons
        // below see a finished Load.
        click("Button1");

        QCOMPARE(kinds(w.supply->requests()),
                 (QList<RequestKind>{RequestKind::Identification, RequestKind::ReadOut}));
        // The identification request is the two bytes FF FF, and the read-out request is the
        // single byte F8.
        QCOMPARE(w.supply->requests()[0].bytes, hexBytes("FFFF"));
        QCOMPARE(w.supply->requests()[1].bytes, hexBytes("F8"));
        QCOMPARE(lcd().runTimeView().line_monitor_present, lineMonitor);
        QTEST(textOf("Label8"), "label8");
        QVERIFY(child<QLabel>("Label8")->isVisible());
        // umin and umax are visible only when a line monitor is reported.
        QCOMPARE(child<QLineEdit>("umin")->isVisible(), lineMonitor == 1);
        QCOMPARE(child<QLineEdit>("umax")->isVisible(), lineMonitor == 1);
        // Only signal boxes marked lineMonitorRow follow the line monitor; the rest are not
        // checked here.
        for (int i = 0; i < kSignalBoxCount; ++i) {
            if (kSignalBoxes[i].lineMonitorRow)
                QCOMPARE(lcd().signalBox(i)->isEnabled(), lineMonitor == 1);
        }
        auto* track = child<TrackBar>("TrackBar1");
        QCOMPARE(track->isEnabled(), trackEnabled);
        // A disabled track bar also hides its slider. Uout turns grey only in that case, so the
        // colour is checked only there.
        QCOMPARE(track->sliderVisible(), trackEnabled);
        if (!trackEnabled)
            QCOMPARE(textColour(child<QLabel>("Uout")), kGrey);
        QCOMPARE(child<QComboBox>("fus")->itemText(0), QStringLiteral("Konstantstrom"));
        QTEST(child<QComboBox>("fus")->itemText(1), "fusSecond");
        QTEST(lcd().runTimeView().voltage_system, "voltageSystem");
        QTEST(textOf("modell"), "modell");
        QTEST(textOf("Label9"), "status");
        QVERIFY(child<QLabel>("Label9")->isVisible());
        // The status names the model in a colour other than the error red.
        QVERIFY(textColour(child<QLabel>("Label9")) != kRed);
    }

    void unusableIdentificationRetries()
    {
        // With WrongCheck the identification answer is unusable. The Load stops after that single
        // request and leaves Timer1 running for another try.
        connectSupply(model(0x85), {}, {sim::Fault::WrongCheck});
        const QString label8 = textOf("Label8");
        click("Button1");

        QCOMPARE(kinds(w.supply->requests()), QList<RequestKind>{RequestKind::Identification});
        QVERIFY(timerActive("Timer1"));
        // Nothing of the model was taken over.
        QCOMPARE(textOf("Label8"), label8);
        QCOMPARE(textOf("modell"), QString());
        // The window keeps its start state: 400 V system, no line monitor, umin still visible, bst
        // empty.
        QCOMPARE(lcd().runTimeView().voltage_system, 400);
        QCOMPARE(lcd().runTimeView().line_monitor_present, 0);
        QVERIFY(child<QLineEdit>("umin")->isVisible());
        QCOMPARE(textOf("bst"), QString());
    }

    void readout_data()
    {
        QTest::addColumn<sim::SupplyModel>("model");
        QTest::addColumn<QString>("umin");
        QTest::addColumn<QString>("umax");
        QTest::addColumn<QString>("sw");
        QTest::addColumn<QString>("uout");
        QTest::addColumn<int>("track");
        QTest::newRow("line monitor, 400 V, form 1") << model(0x85) << "340"
                                                     << "460"
                                                     << "SW: 1.07/"
                                                     << "--,- Vdc" << 240;
        QTest::newRow("line monitor, adjustable 445 V") << model(0x94) << "385"
                                                        << "505"
                                                        << "SW: 1.07/"
                                                        << "--,- Vdc" << 240;
        // With output-voltage bytes the Uout label reads "24 Vdc", and the track bar stays at its
        // value of 240.
        QTest::newRow("form 2: 24 Vdc, track bar already at 240") << model(0x85, true) << "340"
                                                                  << "460"
                                                                  << "SW: 1.07/"
                                                                  << "24 Vdc" << 240;
        // A second version adds its number after the slash; without one, the text ends at the
        // slash.
        QTest::newRow("form 3: second version") << model(0x85, false, true) << "340"
                                                << "460"
                                                << "SW: 1.07/1.023"
                                                << "--,- Vdc" << 240;
    }
    void readout()
    {
        QFETCH(sim::SupplyModel, model);
        connectSupply(model, exampleConfig());
        click("Button1");

        QCOMPARE(textOf("bst"), QStringLiteral("12345"));
        QCOMPARE(textOf("uab"), QStringLiteral("123"));
        QCOMPARE(child<QComboBox>("fus")->currentIndex(), 0);
        QVERIFY(child<QLineEdit>("uab")->isVisible());
        QCOMPARE(child<QCheckBox>("prog")->checkState(), Qt::Unchecked);
        QCOMPARE(textOf("pgood"), QStringLiteral("22,0"));
        const QStringList ticked{"port1_byte1_01", "port1_byte1_08", "port1_byte2_08",
                                 "port1_byte2_10", "port1_byte2_20", "port2_byte1_40",
                                 "port2_byte1_80", "port2_byte2_80", "portx_01",
                                 "portx_80"};
        // Each box must be ticked exactly when its name is in the list. QVERIFY2 names the box
        // that fails.
        for (int i = 0; i < kSignalBoxCount; ++i) {
            const QString name = lcd().signalBox(i)->objectName();
            QVERIFY2(lcd().signalBox(i)->isChecked() == ticked.contains(name), qPrintable(name));
        }
        // spg1 and spg4 are disabled after this read-out even though they are signal boxes.
        QVERIFY(!child<QCheckBox>("spg1")->isEnabled());
        QVERIFY(!child<QCheckBox>("spg4")->isEnabled());
        QTEST(textOf("umin"), "umin");
        QTEST(textOf("umax"), "umax");
        QTEST(textOf("sw"), "sw");
        QTEST(textOf("Uout"), "uout");
        QTEST(child<TrackBar>("TrackBar1")->value(), "track");
        // After a successful Load, Timer1 (the retry) is stopped and Timer3 is running, the same
        // pair that a successful Send leaves.
        QVERIFY(!timerActive("Timer1"));
        QVERIFY(timerActive("Timer3"));
        // None of the six warning marks may show after a clean read-out.
        for (const char* mark : {"bst_warnung", "pgood_warnung", "fus0_warnung", "fus_warnung",
                                 "umin_warnung", "umax_warnung"})
            QVERIFY2(!child<QLabel>(mark)->isVisible(), mark);
    }

    // The identification answer runs past the 50 bytes a read takes and ends
    // with a whole read-out of other hours; the supply's own read-out comes
    // 40 ms after its request. Only that one is shown.
    void aStaleReadOutQueuedBeforeTheRequestIsNotShown()
    {
        // The plan's last number is the 40 ms delay described above. The comparisons that follow
        // find the example's own values, not the stale ones.
        connectSupply(model(0x85), exampleConfig(), {sim::Fault::StaleReadOut, 0, 40});
        click("Button1");

        // bst shows 12345 from the example configuration, so the queued read-out with other hours
        // was dropped.
        QCOMPARE(textOf("bst"), QStringLiteral("12345"));
        QCOMPARE(textOf("uab"), QStringLiteral("123"));
        QCOMPARE(textOf("pgood"), QStringLiteral("22,0"));
        QCOMPARE(textOf("umin"), QStringLiteral("340"));
        QVERIFY(!timerActive("Timer1"));
        QCOMPARE(kinds(w.supply->requests()),
                 (QList<RequestKind>{RequestKind::Identification, RequestKind::ReadOut}));
    }

    // Packed digits above 9 decode to more digits than the field holds; such
    // a value is refused like a typed one, so Send and Save refuse.
    void aReadOutValueLongerThanItsFieldIsRefused_data()
    {
        // bytes0to4 is the hex text of the read-out's first five bytes. mark is the warning label
        // expected for the refused field. otherField and otherText check that the rest of the
        // read-out still arrived.
        QTest::addColumn<QByteArray>("bytes0to4");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QByteArray>("otherField");
        QTest::addColumn<QString>("otherText");
        QTest::newRow("bst 1065494") << QByteArray("A654941283") << QByteArray("bst")
                                     << QByteArray("bst_warnung") << QByteArray("uab") << "123";
        // A refused uab raises fus_warnung, not a uab mark of its own.
        QTest::newRow("uab 1023") << QByteArray("012345A283") << QByteArray("uab")
                                  << QByteArray("fus_warnung") << QByteArray("bst") << "12345";
    }
    void aReadOutValueLongerThanItsFieldIsRefused()
    {
        QFETCH(QByteArray, bytes0to4);
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, mark);
        QFETCH(QByteArray, otherField);
        QFETCH(QString, otherText);
        // The worked example read-out with other leading bytes.
        sim::SimulatedSupply supplied(model(0x85), exampleConfig());
        // Only the leading bytes are replaced; the rest of the read-out stays the worked example,
        // which is why pgood still reads 22,0.
        supplied.setRawReadOutHead(hexBytes(bytes0to4.constData()));
        w.serveSupply(std::move(supplied));
        click("Button1");
        QCOMPARE(kinds(w.supply->requests()),
                 (QList<RequestKind>{RequestKind::Identification, RequestKind::ReadOut}));

        // The over-long value is not cut to fit; the field is left empty and its mark is shown.
        QCOMPARE(textOf(field.constData()), QString());
        QVERIFY(child<QLabel>(mark.constData())->isVisible());
        QCOMPARE(textOf(otherField.constData()), otherText);
        QCOMPARE(textOf("pgood"), QStringLiteral("22,0"));

        click("BTNexit");
        QCOMPARE(textOf("Label9"), QStringLiteral("Bitte alle Felder korrekt ausfüllen"));
        // The refused Send never opens the port, so the log still holds only the two Load
        // requests.
        QCOMPARE(w.supply->requests().size(), std::size_t(2));  // nothing after the Load
        // The status is cleared first, so the refusal text seen afterwards must come from the Save
        // itself.
        child<QLabel>("Label9")->clear();
        lcd().save();  // refused before any dialog opens
        QCOMPARE(textOf("Label9"), QStringLiteral("Bitte alle Felder korrekt ausfüllen"));
        // Neither refusal puts anything back into the refused field.
        QCOMPARE(textOf(field.constData()), QString());
    }

    void readoutWithoutLineMonitorSetsOutputVoltage()
    {
        sim::StoredConfig c = exampleConfig();
        // 45 tenths above 20 V is 20 + 4,5 = 24,5 V. The label shows "24,5 Vdc" and the track bar
        // 245.
        c.outputTenthsAbove20 = 45;
        connectSupply(model(0x14, true), c);
        click("Button1");

        QCOMPARE(textOf("bst"), QStringLiteral("12345"));
        QCOMPARE(textOf("Uout"), QStringLiteral("24,5 Vdc"));
        QCOMPARE(child<TrackBar>("TrackBar1")->value(), 245);
        // Without a line monitor the version label starts "SW Version:", where line-monitor models
        // show "SW:".
        QCOMPARE(textOf("sw"), QStringLiteral("SW Version: 1.07/"));
        QVERIFY(!child<QLineEdit>("umin")->isVisible());
        // The read-out fills no limit into the hidden umin.
        QCOMPARE(textOf("umin"), QString());
    }

    void sendWritesTheMessage_data()
    {
        QTest::addColumn<sim::SupplyModel>("model");
        QTest::addColumn<bool>("adjustableExample");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("factory settings, line monitor, 400 V")
            << model(0x85) << false << QByteArray("F1005000CCC0200000004001E21EC128");
        QTest::newRow("adjustable without line monitor")
            << model(0x18) << true << QByteArray("F1999999FA000000000000000000635A");
    }
    void sendWritesTheMessage()
    {
        QFETCH(sim::SupplyModel, model);
        QFETCH(bool, adjustableExample);
        QFETCH(QByteArray, message);
        connectSupply(model);
        fillFactoryFields();
        // The adjustable row starts from the factory fields and then changes bst, pgood, the fus
        // choice, uab (emptied) and the track bar, and clears all signal boxes. The Send still
        // succeeds with uab empty.
        if (adjustableExample) {
            type("bst", "999999");
            type("pgood", "25,0");
            child<QComboBox>("fus")->setCurrentIndex(1);
            type("uab", "");
            child<QCheckBox>("prog")->setCheckState(Qt::Unchecked);
            for (int i = 0; i < kSignalBoxCount; ++i)
                lcd().signalBox(i)->setChecked(false);
            child<TrackBar>("TrackBar1")->setValue(290);
        }
        click("BTNexit");

        QCOMPARE(kinds(w.supply->requests()),
                 (QList<RequestKind>{RequestKind::Identification, RequestKind::Write}));
        // The written message is compared as upper-case hex text of the second request's bytes.
        QCOMPARE(toHex(w.supply->requests()[1].bytes), message);
        QCOMPARE(textOf("Label9"), QString::fromUtf8("Übertragung erfolgreich!"));
        // On the default palette the success text is plain black.
        QCOMPARE(textColour(child<QLabel>("Label9")), QColor(0, 0, 0));
        QVERIFY(!timerActive("Timer1"));
        QVERIFY(timerActive("Timer3"));
    }

    // The success message is black, except on a dark window background,
    // where black would hardly be read: there it takes the palette's text
    // colour. A red error shown before must not colour it either.
    void successMessageStaysReadable_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("windowText");
        QTest::addColumn<QColor>("expected");
        // A light window gives black even when the palette's text is blue; the dark and black
        // windows take the palette's text colour.
        QTest::newRow("light") << QColor(239, 239, 239) << QColor(0, 0, 0) << QColor(0, 0, 0);
        QTest::newRow("light, blue text")
            << QColor(255, 255, 255) << QColor(0, 0, 128) << QColor(0, 0, 0);
        QTest::newRow("dark") << QColor(45, 45, 45) << QColor(230, 230, 230)
                              << QColor(230, 230, 230);
        QTest::newRow("black") << QColor(0, 0, 0) << QColor(255, 255, 255) << QColor(255, 255, 255);
    }
    void successMessageStaysReadable()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, windowText);
        QFETCH(QColor, expected);
        // The application palette is saved before it is changed. The scope guard restores it on
        // every exit, including a failed QCOMPARE returning early, so later tests are not
        // affected.
        const QPalette before = QApplication::palette();
        QPalette palette = before;
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, windowText);
        QApplication::setPalette(palette);
        auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });

        connectSupply(model(0x85));
        // A red error shown first checks that success resets the colour instead of keeping the
        // red.
        lcd().showStatus({"Datei fehlerhaft!", "incorrect file"}, TextColour::Red);
        fillFactoryFields();
        click("BTNexit");

        QCOMPARE(textOf("Label9"), QString::fromUtf8("Übertragung erfolgreich!"));
        QCOMPARE(textColour(child<QLabel>("Label9")), expected);
    }

    void unacknowledgedWriteRetries()
    {
        // With BadAck the write is not acknowledged. Timer1 keeps retrying, no success text is
        // shown, and Timer3 is never started.
        connectSupply(model(0x85), {}, {sim::Fault::BadAck});
        fillFactoryFields();
        click("BTNexit");

        QCOMPARE(kinds(w.supply->requests()),
                 (QList<RequestKind>{RequestKind::Identification, RequestKind::Write}));
        QVERIFY(timerActive("Timer1"));
        QVERIFY(textOf("Label9") != QString::fromUtf8("Übertragung erfolgreich!"));
        QVERIFY(!timerActive("Timer3"));
    }

    void sendOfTheOtherMainsSystemIsRefused()
    {
        // E4 03 87 60: line monitor, fixed output, 10 A, 500 V reported.
        connectSupply(model(0x87));
        fillFactoryFields();
        fieldsFromAFile();  // the fields came from a 400 V file
        click("BTNexit");

        QCOMPARE(kinds(w.supply->requests()), QList<RequestKind>{RequestKind::Identification});
        QCOMPARE(textOf("umin"), QString());
        QCOMPARE(textOf("umax"), QString());
        QVERIFY(child<QLabel>("umin_warnung")->isVisible());
        QVERIFY(child<QLabel>("umax_warnung")->isVisible());
        QCOMPARE(lcd().runTimeView().voltage_system, 500);
        QCOMPARE(textColour(child<QLabel>("Label9")), kRed);
        QVERIFY(child<QLabel>("Label9")->isVisible());
    }

    void loadOfTheOtherMainsSystemIsNeverRefused()
    {
        // A Load is not checked against the file's system: the read-out's 500 V limits 440 and 560
        // simply replace the 400 V ones.
        connectSupply(model(0x87), exampleConfig());
        fillFactoryFields();
        fieldsFromAFile();
        click("Button1");

        QCOMPARE(kinds(w.supply->requests()),
                 (QList<RequestKind>{RequestKind::Identification, RequestKind::ReadOut}));
        QCOMPARE(lcd().runTimeView().voltage_system, 500);
        QCOMPARE(textOf("umin"), QStringLiteral("440"));
        QCOMPARE(textOf("umax"), QStringLiteral("560"));
        QVERIFY(!child<QLabel>("umin_warnung")->isVisible());
    }
    void sendWithAnEmptyFieldNeverOpensThePort()
    {
        connectSupply(model(0x85));
        fillFactoryFields();
        type("bst", "");
        click("BTNexit");

        QVERIFY(w.supply->requests().empty());
        QCOMPARE(textOf("Label9"), QString::fromUtf8("Bitte alle Felder korrekt ausfüllen"));
        QCOMPARE(textColour(child<QLabel>("Label9")), kRed);
        QVERIFY(child<QLabel>("bst_warnung")->isVisible());
        QVERIFY(!timerActive("Timer1"));
    }

    void factorySettingsForAnotherMainsSystemAreRefused()
    {
        // Factory settings of the 400 V system, then a 500 V supply.
        click("ZELKO");
        QCOMPARE(lcd().runTimeView().config_present, 1);
        connectSupply(model(0x87));
        click("BTNexit");

        QCOMPARE(kinds(w.supply->requests()), QList<RequestKind>{RequestKind::Identification});
        QCOMPARE(textOf("umin"), QString());
        QVERIFY(child<QLabel>("umax_warnung")->isVisible());
        // Re-entering limits of the 500 V system lets the next Send through.
        type("umin", "470");
        type("umax", "530");
        click("BTNexit");
        QCOMPARE(kinds(w.supply->requests()),
                 (QList<RequestKind>{RequestKind::Identification, RequestKind::Identification,
                                     RequestKind::Write}));
        QCOMPARE(textOf("Label9"), QString::fromUtf8("Übertragung erfolgreich!"));
    }

    void aLoadedConfigurationSendsBackUnchanged()
    {
        // Load followed by Send is a round trip: four requests, and the stored configuration
        // compares equal to the example afterwards.
        connectSupply(model(0x85), exampleConfig());
        click("Button1");
        QCOMPARE(textOf("bst"), QStringLiteral("12345"));
        click("BTNexit");

        QCOMPARE(kinds(w.supply->requests()),
                 (QList<RequestKind>{RequestKind::Identification, RequestKind::ReadOut,
                                     RequestKind::Identification, RequestKind::Write}));
        QCOMPARE(textOf("Label9"), QString::fromUtf8("Übertragung erfolgreich!"));
        QVERIFY(w.supply->storedConfig() == exampleConfig());
    }
};

// QTEST_MAIN supplies main() with an application object for the widgets, and the moc include
// builds the Q_OBJECT class declared in this source file.
QTEST_MAIN(TestDeviceExchanges)
#include "test_device_exchanges.moc"
