// The field checks, the over-current visibility, the set-point label and the
// factory settings, driven through the main window's own controls.
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

#include "params/signal_boxes.h"
#include "widgets/prog_check_box.h"
#include "widgets/track_bar.h"
#include "tests/window_fixture.h"

using namespace ro400;
using namespace ro400::testing;

// The fixture w opens a window before each test function and each data row (init) and closes it
// afterwards (cleanup), so every row starts from a fresh window and no marks or texts carry over.
class TestFieldChecksWindow : public QObject {
    Q_OBJECT
    WindowFixture w;
    Tlcd& lcd() { return w.lcd(); }

private slots:
    void init() { w.start(); }
    void cleanup() { w.stop(); }

    // Each row types keys into one field and expects the field text, the warning marks shown and
    // the run-time input_error. A backspace is written as \b. For example, 12a in bst is refused
    // at the letter: the field is emptied and bst_warnung is shown.
    void typing_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<int>("inputError");
        QTest::newRow("bst 12a") << "bst"
                                 << "12a"
                                 << "" << QStringList{"bst_warnung"} << 0;
        QTest::newRow("bst 000000") << "bst"
                                    << "000000"
                                    << "000000" << QStringList{} << 0;
        QTest::newRow("bst typing stops at six") << "bst"
                                                 << "1234567"
                                                 << "123456" << QStringList{} << 0;
        // Emptying bst by hand shows no mark, but once a refusal has shown the mark, deleting
        // afterwards leaves it shown, as the next row checks.
        QTest::newRow("bst deleted by hand keeps the mark hidden") << "bst"
                                                                   << "12\b\b"
                                                                   << "" << QStringList{} << 0;
        QTest::newRow("bst refusal then deleting keeps the mark")
            << "bst"
            << "x\b"
            << "" << QStringList{"bst_warnung"} << 0;
        QTest::newRow("uab 1a") << "uab"
                                << "1a"
                                << "" << QStringList{"fus_warnung"} << 0;
        // After a refusal has emptied the field, the next valid digit is accepted and the mark is
        // hidden again: 1a5 leaves 5.
        QTest::newRow("uab 1a then 5") << "uab"
                                       << "1a5"
                                       << "5" << QStringList{} << 0;
        QTest::newRow("umin letter") << "umin"
                                     << "4x"
                                     << "" << QStringList{"umin_warnung"} << 0;
        QTest::newRow("umax 480") << "umax"
                                  << "480"
                                  << "480" << QStringList{} << 0;
        QTest::newRow("pgood 2,5") << "pgood"
                                   << "2,5"
                                   << "5" << QStringList{} << 1;
        QTest::newRow("pgood 2,") << "pgood"
                                  << "2,"
                                  << "" << QStringList{"pgood_warnung"} << 1;
        QTest::newRow("pgood 24,5") << "pgood"
                                    << "24,5"
                                    << "24,5" << QStringList{} << 0;
        QTest::newRow("pgood 24.") << "pgood"
                                   << "24."
                                   << "24." << QStringList{} << 0;
        // Three digits with no separator are refused for pgood, which empties the field, shows its
        // mark and sets input_error to 1.
        QTest::newRow("pgood 245") << "pgood"
                                   << "245"
                                   << "" << QStringList{"pgood_warnung"} << 1;
        // Unlike bst, emptying pgood by hand shows its mark and sets input_error.
        QTest::newRow("pgood deleted by hand") << "pgood"
                                               << "24\b\b"
                                               << "" << QStringList{"pgood_warnung"} << 1;
    }
    void typing()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QStringList, marks);
        QFETCH(int, inputError);
        // The fixture looks fields up by a C string, so the name is converted through Latin-1.
        w.type(fieldName.toLatin1().constData(), keys);
        QCOMPARE(w.field(fieldName.toLatin1().constData())->text(), text);
        QCOMPARE(w.shownMarks(), marks);
        QCOMPARE(lcd().runTimeView().input_error, inputError);
    }

    // Each row fills the fields, chooses an over-current item (-1 for none) and sets the supply's
    // line monitor and system, then runs the send check. It expects input_error, the marks shown
    // and the texts left afterwards. texts joins pgood, umin and umax with a bar, so an empty part
    // means the check emptied that field: 24|| keeps pgood at 24 and leaves umin and umax empty.
    void completeCheck_data()
    {
        QTest::addColumn<QString>("bst");
        QTest::addColumn<QString>("pgood");
        QTest::addColumn<int>("fus");
        QTest::addColumn<QString>("uab");
        QTest::addColumn<int>("lineMonitor");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("umin");
        QTest::addColumn<QString>("umax");
        QTest::addColumn<int>("inputError");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("texts");  // pgood|umin|umax afterwards
        const QStringList none;
        QTest::newRow("all good") << "5000"
                                  << "24" << 0 << "20" << 0 << 400 << ""
                                  << "" << 0 << none << "24||";
        QTest::newRow("bst empty") << ""
                                   << "24" << 0 << "20" << 0 << 400 << ""
                                   << "" << 1 << QStringList{"bst_warnung"} << "24||";
        // A trailing comma is accepted and kept as typed.
        QTest::newRow("pgood 24, is 24,0") << "1"
                                           << "24," << 0 << "20" << 0 << 400 << ""
                                           << "" << 0 << none << "24,||";
        // Both pgood edges, 18 and 25,0, are accepted; the next two rows step just outside them
        // with 17,9 and 25,1, which are refused and emptied.
        QTest::newRow("pgood 18 and 25 edges") << "1"
                                               << "18" << 0 << "20" << 0 << 400 << ""
                                               << "" << 0 << none << "18||";
        QTest::newRow("pgood 25,0") << "1"
                                    << "25,0" << 0 << "20" << 0 << 400 << ""
                                    << "" << 0 << none << "25,0||";
        QTest::newRow("pgood 17,9") << "1"
                                    << "17,9" << 0 << "20" << 0 << 400 << ""
                                    << "" << 1 << QStringList{"pgood_warnung"} << "||";
        QTest::newRow("pgood 25,1") << "1"
                                    << "25,1" << 0 << "20" << 0 << 400 << ""
                                    << "" << 1 << QStringList{"pgood_warnung"} << "||";
        QTest::newRow("constant current needs uab")
            << "1"
            << "24" << 0 << "" << 0 << 400 << ""
            << "" << 1 << QStringList{"fus_warnung"} << "24||";
        // The second mode checks nothing, so it leaves the list's mark as it was.
        QTest::newRow("fuse mode without uab") << "1"
                                               << "24" << 1 << "" << 0 << 400 << ""
                                               << "" << 0 << QStringList{"fus0_warnung"} << "24||";
        // With no item chosen, fus0_warnung is shown and input_error is 1. When uab is also empty,
        // fus_warnung is shown as well.
        QTest::newRow("nothing selected, uab set")
            << "1"
            << "24" << -1 << "5" << 0 << 400 << ""
            << "" << 1 << QStringList{"fus0_warnung"} << "24||";
        QTest::newRow("nothing selected, uab empty")
            << "1"
            << "24" << -1 << "" << 0 << 400 << ""
            << "" << 1 << QStringList{"fus0_warnung", "fus_warnung"} << "24||";
        // Without a line monitor, umin and umax are not checked, so 9 and 99 stay as typed.
        QTest::newRow("no line monitor ignores limits") << "1"
                                                        << "24" << 0 << "0" << 0 << 400 << "9"
                                                        << "99" << 0 << none << "24|9|99";
        // With the line monitor on and system 400, 340 and 480 are accepted, while umin 401 and
        // umax 399 are both refused and emptied.
        QTest::newRow("400 edges accepted") << "1"
                                            << "24" << 0 << "0" << 1 << 400 << "340"
                                            << "480" << 0 << none << "24|340|480";
        QTest::newRow("400 above and below")
            << "1"
            << "24" << 0 << "0" << 1 << 400 << "401"
            << "399" << 1 << QStringList{"umin_warnung", "umax_warnung"} << "24||";
        // A two-digit umin is refused and emptied, while umax 400 is kept.
        QTest::newRow("400 two digits refused")
            << "1"
            << "24" << 0 << "0" << 1 << 400 << "99"
            << "400" << 1 << QStringList{"umin_warnung"} << "24||400";
        // For system 500, umin 410 is refused and umax 580 is kept; the next row shows that umax
        // 581 is refused.
        QTest::newRow("500 umin 410, umax 580")
            << "1"
            << "24" << 0 << "0" << 1 << 500 << "410"
            << "580" << 1 << QStringList{"umin_warnung"} << "24||580";
        QTest::newRow("500 umax 581") << "1"
                                      << "24" << 0 << "0" << 1 << 500 << "500"
                                      << "581" << 1 << QStringList{"umax_warnung"} << "24|500|";
        // For system 445, umin 550 and umax 360 are both accepted.
        QTest::newRow("445 wide window") << "1"
                                         << "24" << 0 << "0" << 1 << 445 << "550"
                                         << "360" << 0 << none << "24|550|360";
    }
    void completeCheck()
    {
        QFETCH(QString, bst);
        QFETCH(QString, pgood);
        QFETCH(int, fus);
        QFETCH(QString, uab);
        QFETCH(int, lineMonitor);
        QFETCH(int, system);
        QFETCH(QString, umin);
        QFETCH(QString, umax);
        QFETCH(int, inputError);
        QFETCH(QStringList, marks);
        QFETCH(QString, texts);
        // The line monitor and the mains system come from the supply.
        if (lineMonitor || system != 400)
            w.loadFrom(supplyFlags(lineMonitor, system));
        w.retype("bst", bst);
        w.retype("pgood", pgood);
        w.retype("uab", uab);
        w.retype("umin", umin);
        w.retype("umax", umax);
        // Index -1 clears the selection, which is how the rows with no item chosen are set up.
        w.child<QComboBox>("fus")->setCurrentIndex(fus);
        // A left-over mark of the over-current list goes once an item is chosen.
        w.child<QLabel>("fus0_warnung")->show();

        lcd().check_befor_senden();
        QCOMPARE(lcd().runTimeView().input_error, inputError);
        QCOMPARE(w.shownMarks(), marks);
        QCOMPARE(QStringList(
                     {w.field("pgood")->text(), w.field("umin")->text(), w.field("umax")->text()})
                     .join('|'),
                 texts);
    }

    // A paste longer than the field allows is cut to its limit, as an edit
    // field with a maximum length does, and then checked as typing is.
    void pasteIsCutToTheLimitThenChecked_data()
    {
        // Each row sets the text that is already there, chooses whether the paste replaces it all
        // or is added at the end, and pastes the clipboard. It expects the text after the cut and
        // the check, and the marks shown.
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("replaceAll");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("bst 1234567") << "bst"
                                     << "" << false << "1234567"
                                     << "123456" << QStringList{};
        QTest::newRow("bst over its text") << "bst"
                                           << "5000" << true << "9876543"
                                           << "987654" << QStringList{};
        // With 12 already in the field, pasting 345678 at the end is cut to 123456, the six
        // allowed characters.
        QTest::newRow("bst behind 12") << "bst"
                                       << "12" << false << "345678"
                                       << "123456" << QStringList{};
        // A letter within the first six characters survives the cut, so the check refuses it,
        // empties the field and shows the mark. A letter past the sixth character is cut away
        // before the check, so no mark is shown.
        QTest::newRow("bst letter inside the limit") << "bst"
                                                     << "" << false << "12a4567"
                                                     << "" << QStringList{"bst_warnung"};
        QTest::newRow("bst letter past the limit") << "bst"
                                                   << "" << false << "123456a"
                                                   << "123456" << QStringList{};
        QTest::newRow("pgood 24,55") << "pgood"
                                     << "" << false << "24,55"
                                     << "24,5" << QStringList{};
        QTest::newRow("uab behind 12") << "uab"
                                       << "12" << false << "345"
                                       << "123" << QStringList{};
        QTest::newRow("umin 3405") << "umin"
                                   << "" << false << "3405"
                                   << "340" << QStringList{};
        QTest::newRow("bst full") << "bst"
                                  << "123456" << false << "7"
                                  << "123456" << QStringList{};
        // This field holds five characters, but config is six. Pasting at the end of the longer
        // text changes nothing, while replacing it all cuts REM OK to REM O.
        QTest::newRow("longer program text stays") << "fehler4"
                                                   << "config" << false << "xy"
                                                   << "config" << QStringList{};
        QTest::newRow("over a longer program text") << "fehler4"
                                                    << "config" << true << "REM OK"
                                                    << "REM O" << QStringList{};
    }
    void pasteIsCutToTheLimitThenChecked()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, before);
        QFETCH(bool, replaceAll);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(QStringList, marks);
        QLineEdit* field = w.field(fieldName.toLatin1().constData());
        // The text is set before focusing, so the paste lands behind it or over it.
        Tlcd::setFieldText(field, before);
        field->setFocus();
        if (replaceAll)
            field->selectAll();
        else
            field->end(false);
        QGuiApplication::clipboard()->setText(pasted);
        // Ctrl+V sends the paste through the field's own key handling, as a user's paste would.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), text);
        QCOMPARE(w.shownMarks(), marks);
    }

    // Pressing Down moves to the second mode (index 1), which hides uab and its label and clears
    // fus_warnung. Pressing Up returns to index 0 and shows both again.
    void secondOverCurrentModeHidesTheTime()
    {
        auto* fus = w.child<QComboBox>("fus");
        w.child<QLabel>("fus_warnung")->show();
        fus->setFocus();
        QTest::keyClick(fus, Qt::Key_Down);
        QCOMPARE(fus->currentIndex(), 1);
        QVERIFY(w.field("uab")->isHidden());
        QVERIFY(w.child<QLabel>("ueabzeit_text")->isHidden());
        QCOMPARE(w.shownMarks(), QStringList{});
        QTest::keyClick(fus, Qt::Key_Up);
        QCOMPARE(fus->currentIndex(), 0);
        QVERIFY(!w.field("uab")->isHidden());
        QVERIFY(!w.child<QLabel>("ueabzeit_text")->isHidden());
    }

    // The label shows the bar value in tenths of a volt with a comma: 241 gives 24,1 Vdc. Home
    // reaches 210 and End reaches 290, the two ends of the bar.
    void trackBarLabel_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("Home 210") << int(Qt::Key_Home) << 210 << "21,0 Vdc";
        QTest::newRow("End 290") << int(Qt::Key_End) << 290 << "29,0 Vdc";
        QTest::newRow("Right 241") << int(Qt::Key_Right) << 241 << "24,1 Vdc";
    }
    void trackBarLabel()
    {
        QFETCH(int, key);
        QFETCH(int, position);
        QFETCH(QString, text);
        auto* bar = w.child<TrackBar>("TrackBar1");
        // The bar is enabled and focused first, because a disabled widget gets no key events.
        bar->setEnabled(true);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key(key));
        QCOMPARE(bar->value(), position);
        QCOMPARE(w.child<QLabel>("Uout")->text(), text);
    }

    // A value set from code updates the label as a key press does: 245 gives 24,5 Vdc.
    void trackBarHalfVolt()
    {
        w.child<TrackBar>("TrackBar1")->setValue(245);
        QCOMPARE(w.child<QLabel>("Uout")->text(), QStringLiteral("24,5 Vdc"));
    }

    void factorySettings_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("umin");
        QTest::addColumn<QString>("umax");
        QTest::newRow("400") << 400 << "370"
                             << "430";
        QTest::newRow("445") << 445 << "370"
                             << "430";
        QTest::newRow("500") << 500 << "470"
                             << "530";
    }
    void factorySettings()
    {
        QFETCH(int, system);
        QFETCH(QString, umin);
        QFETCH(QString, umax);
        // The supply is loaded with the line monitor on and the row's system, so the factory umin
        // and umax follow that system.
        w.loadFrom(supplyFlags(true, system));
        // Leave traces that the factory settings must clear.
        w.type("bst", "x");
        w.box("portx_80")->setChecked(true);
        w.box("spg1")->setEnabled(false);
        w.child<QLabel>("Label9")->show();

        // The ZELKO button applies the factory settings.
        QTest::mouseClick(w.child<QPushButton>("ZELKO"), Qt::LeftButton);

        // The expected separator follows the system locale: a comma if it uses one, otherwise a
        // point, the same fallback the factory pgood uses.
        const QString separator = QLocale::system().decimalPoint() == "," ? "," : ".";
        QCOMPARE(w.field("bst")->text(), QStringLiteral("5000"));
        QCOMPARE(w.field("pgood")->text(), "20" + separator + "4");
        QCOMPARE(w.field("uab")->text(), QStringLiteral("20"));
        QCOMPARE(w.child<QComboBox>("fus")->currentIndex(), 0);
        QVERIFY(!w.field("uab")->isHidden());
        QCOMPARE(w.field("umin")->text(), umin);
        QCOMPARE(w.field("umax")->text(), umax);
        QCOMPARE(w.child<ProgCheckBox>("prog")->checkState(), Qt::Checked);
        QCOMPARE(w.child<TrackBar>("TrackBar1")->value(), 240);
        for (int i = 0; i < kSignalBoxCount; ++i) {
            const std::string_view name = kSignalBoxes[i].name;
            QCOMPARE(lcd().signalBox(i)->isChecked(),
                     name == "port2_byte2_40" || name == "portx_01");
            QVERIFY(lcd().signalBox(i)->isEnabled());
        }
        QVERIFY(w.child<QLabel>("Label9")->isHidden());
        // The factory settings also mark a configuration as present.
        QCOMPARE(lcd().runTimeView().config_present, 1);
        QCOMPARE(w.shownMarks(), QStringList{});

        // The factory values must pass the full send check with no input error.
        lcd().check_befor_senden();
        QCOMPARE(lcd().runTimeView().input_error, 0);
    }

    void factoryVoltageLabel()
    {
        auto* zelko = w.child<QPushButton>("ZELKO");
        auto* uout = w.child<QLabel>("Uout");
        // The track bar starts at 240: no change, whole volts stay.
        QTest::mouseClick(zelko, Qt::LeftButton);
        QCOMPARE(uout->text(), QStringLiteral("24 Vdc"));
        QTest::mouseClick(zelko, Qt::LeftButton);
        QCOMPARE(uout->text(), QStringLiteral("24 Vdc"));
        // Moving the bar to 255 makes the factory reset to 240 a real change, so the label is
        // rewritten in the tenths form, 24,0 Vdc, like any other move.
        w.child<TrackBar>("TrackBar1")->setValue(255);
        QTest::mouseClick(zelko, Qt::LeftButton);
        QCOMPARE(uout->text(), QStringLiteral("24,0 Vdc"));
    }
};

// QTEST_MAIN creates a full application, because these tests build and drive widgets.
QTEST_MAIN(TestFieldChecksWindow)
#include "test_field_checks_window.moc"
