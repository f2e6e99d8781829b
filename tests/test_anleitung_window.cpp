// The instructions window as a window: fixed size, hidden at creation, help
// cursor only where a click explains something, the fixed port columns, the
// over-current visibility step, the port field's typing limit, and that
// nothing done in it reaches the main window.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "app/program_windows.h"
#include "instructions/anleitung.h"
#include "model/selected_language.h"
#include "params/signal_boxes.h"

using namespace ro400;

namespace {

// Fourteen fixed names plus one per kSignalBoxes entry. The help-cursor test expects 40 in all, so
// the signal boxes must give 26 names that differ from each other and from the fourteen.
QSet<QString> explainedElements()
{
    QSet<QString> names{"comport", "bst",       "pgood",   "fus_a",     "uab_a",
                        "umin",    "umax",      "prog_a",  "Button1_a", "BTNexit_a",
                        "ZELKO_a", "TrackBar1", "Port1_a", "Port4_a"};
    // The box name is a string_view, so it is converted with its explicit size rather than as a
    // zero-terminated string.
    for (const auto& box : kSignalBoxes)
        names << QString::fromUtf8(box.name.data(), qsizetype(box.name.size()));
    return names;
}

// The program's language, which the windows under test follow.
SelectedLanguage uiLanguage;

// isHidden reports the widget's own hide flag. It works for children of a window that was never
// shown, where isVisible would be false for all of them.
bool hidden(const Tanleitung& w, const char* name)
{
    return w.findChild<QWidget*>(name)->isHidden();
}

}  // namespace

class TestAnleitungWindow : public QObject {
    Q_OBJECT

private slots:
    // uiLanguage is shared, so each test resets it to German first.
    void init() { uiLanguage.switchTo(false); }

    void fixedSizeTopLevelWindowCreatedHidden()
    {
        QWidget owner;
        // The window has an owner widget, yet it must still be a separate top-level window.
        Tanleitung w(uiLanguage, &owner);
        QVERIFY(w.isWindow());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.size(), QSize(1007, 673));
        // Equal minimum and maximum sizes fix the window at 1007×673.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        auto* timer = w.findChild<QTimer*>("Timer1");
        // The 100 ms timer starts at construction, so the window can follow the language while
        // still hidden.
        QVERIFY(timer->isActive());  // runs while hidden too
        QCOMPARE(timer->interval(), 100);
        QVERIFY(!hidden(w, "Image1"));
        QVERIFY(hidden(w, "vexa_logo3"));
        w.show();  // the banner is there once the window shows
        // The banner pixmap is only checked after show(). Before that, only the label's hide flag
        // is checked.
        QVERIFY(!w.findChild<QLabel*>("Image1")->pixmap().isNull());
    }

    void helpCursorOnlyWhereAClickExplains()
    {
        Tanleitung w(uiLanguage);
        const QSet<QString> explained = explainedElements();
        QCOMPARE(explained.size(), 40);
        int withHelp = 0;
        for (QWidget* child : w.findChildren<QWidget*>()) {
            // WA_SetCursor makes only a cursor set on the widget itself count, not one inherited
            // from a parent.
            const bool helpCursor = child->testAttribute(Qt::WA_SetCursor)
                                    && child->cursor().shape() == Qt::WhatsThisCursor;
            const QString name = child->objectName();
            if (explained.contains(name)) {
                QVERIFY2(helpCursor, qPrintable(name));
                ++withHelp;
            } else if (child != w.findChild<QComboBox*>("comport")->lineEdit()) {
                QVERIFY2(!helpCursor, qPrintable(name));
            }
        }
        // Each of the 40 explained names must match exactly one child, otherwise this count would
        // differ.
        QCOMPARE(withHelp, 40);
        // The text part of the port field belongs to the field.
        QCOMPARE(w.findChild<QComboBox*>("comport")->lineEdit()->cursor().shape(),
                 Qt::WhatsThisCursor);
    }

    void fixedPortColumnsCannotChange_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("ticked");
        // Port2 has the even numbers, Port3 the odd ones.
        const QSet<int> ticked{4, 20, 26, 5, 7, 9, 11, 13, 15, 23, 17, 21};
        for (int n = 1; n <= 26; ++n)
            QTest::addRow("CheckBox%d", n) << n << ticked.contains(n);
    }

    void fixedPortColumnsCannotChange()
    {
        QFETCH(int, number);
        QFETCH(bool, ticked);
        Tanleitung w(uiLanguage);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* box = w.findChild<QCheckBox*>(QString("CheckBox%1").arg(number));
        QVERIFY(box);
        // The box is disabled, so the click on its tick square at x = 7 must leave the state
        // unchanged.
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->isChecked(), ticked);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
        QCOMPARE(box->isChecked(), ticked);
    }

    void overcurrentItemDecidesTheSwitchOffTime()
    {
        Tanleitung w(uiLanguage);
        w.Timer1Timer();
        auto* fus = w.findChild<QComboBox*>("fus_a");
        // The warning is made visible first, so the test can show that picking an item hides it.
        w.findChild<QLabel*>("fus_warnung")
            ->setVisible(true);  // as if an earlier check had shown it

        QTest::keyClick(fus, Qt::Key_Down);
        // Item 1 hides the voltage and time fields as well as the warning.
        QCOMPARE(fus->currentIndex(), 1);
        QVERIFY(hidden(w, "uab_a"));
        QVERIFY(hidden(w, "ueab_time_a"));
        QVERIFY(hidden(w, "fus_warnung"));

        QTest::keyClick(fus, Qt::Key_Up);
        QCOMPARE(fus->currentIndex(), 0);
        QVERIFY(!hidden(w, "uab_a"));
        QVERIFY(!hidden(w, "ueab_time_a"));
        // Returning to item 0 shows the two fields again, but never the warning.
        QVERIFY(hidden(w, "fus_warnung"));  // never shown by this window
    }

    void portFieldTakesAtMostTwoTypedCharacters()
    {
        Tanleitung w(uiLanguage);
        auto* comport = w.findChild<QComboBox*>("comport");
        QLineEdit* edit = comport->lineEdit();
        QCOMPARE(comport->count(), 9);
        // The first of nine items, "COM1", shows in full although it has four characters: the
        // limit holds only for typing.
        QCOMPARE(edit->text(), QString("COM1"));  // an item is not cut

        edit->setCursorPosition(4);
        QTest::keyClicks(edit, "5");
        // With the cursor at the end of "COM1", the typed "5" is refused because the text is
        // already over two characters.
        QCOMPARE(edit->text(), QString("COM1"));

        edit->selectAll();
        QTest::keyClicks(edit, "123");
        // Typing over a full selection replaces the text, and only the first two of "123" are
        // kept.
        QCOMPARE(edit->text(), QString("12"));

        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString("1"));

        // Picking an item with Key_Down brings back a full-length item text, "COM2".
        QTest::keyClick(comport, Qt::Key_Down);
        QCOMPARE(edit->text(), QString("COM2"));
    }

    void nothingDoneHereReachesTheMainWindow()
    {
        // ProgramWindows holds the main window lcd and the instructions window, so side effects on
        // the main window can be observed.
        ProgramWindows windows;
        Tlcd& lcd = windows.lcd;
        Tanleitung& w = windows.instructions();
        w.show();
        QTRY_COMPARE(std::uint8_t(w.instructions().languageCurrent()), std::uint8_t(1));

        const ConfigSnapshot before = lcd.snapshot();
        const QString status = lcd.findChild<QLabel*>("Label9")->text();
        const int configPresent = lcd.runTimeView().config_present;
        // Everything the main window exposes is recorded before any action here: the config
        // snapshot, the status label, config_present and the number of top-level windows.
        const auto topLevel = QApplication::topLevelWidgets().size();

        for (const char* button : {"Button1_a", "BTNexit_a", "ZELKO_a"})
            QTest::mouseClick(w.findChild<QPushButton*>(button), Qt::LeftButton);
        // The heading after the last click, on ZELKO_a, is "Werkseinstellung". The button clicks
        // only change the explanation.
        QCOMPARE(w.findChild<QLabel*>("ueberschrift")->text(), QString("Werkseinstellung"));
        QTest::mouseClick(w.findChild<QCheckBox*>("port2_byte1_40"), Qt::LeftButton, {},
                          QPoint(7, 8));
        QVERIFY(w.findChild<QCheckBox*>("port2_byte1_40")->isChecked());
        QTest::mouseClick(w.findChild<QCheckBox*>("prog_a"), Qt::LeftButton, {}, QPoint(7, 12));
        QVERIFY(!w.findChild<QCheckBox*>("prog_a")->isChecked());
        QTest::keyClick(w.findChild<QSlider*>("TrackBar1"), Qt::Key_Right);
        // bst is already at its input limit, so the typed "9" is refused.
        QTest::keyClicks(w.findChild<QLineEdit*>("bst"), "9");  // at its limit: stays
        QTest::keyClick(w.findChild<QLineEdit*>("umin"), Qt::Key_Backspace);

        QVERIFY(lcd.snapshot() == before);
        QCOMPARE(lcd.findChild<QLabel*>("Label9")->text(), status);
        QCOMPARE(lcd.runTimeView().config_present, configPresent);
        // The main window's timer stays inactive, so no exchange was started from here.
        QVERIFY(!lcd.findChild<QTimer*>("Timer1")->isActive());  // no exchange started
        QCOMPARE(std::uint8_t(lcd.model().english()), std::uint8_t(0));
        QCOMPARE(std::uint8_t(w.instructions().languageCurrent()), std::uint8_t(1));
        // No dialog or other top-level window was opened by these actions.
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevel);
        // The window's own sample values stay as typed, nothing resets them.
        QCOMPARE(w.findChild<QLineEdit*>("umin")->text(), QString("38"));
        // The one Right step on TrackBar1 earlier is still shown in the sample voltage label.
        QCOMPARE(w.findChild<QLabel*>("Uout")->text(), QString("25,5 Vdc"));
    }
};

QTEST_MAIN(TestAnleitungWindow)
#include "test_anleitung_window.moc"
