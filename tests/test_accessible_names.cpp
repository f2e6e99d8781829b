// What a screen reader announces in the three windows, in both languages:
// signal boxes by port and row, fields by their caption, the flags by their
// language, the warning marks by what they warn of; and that no control the
// user can reach is left without a name.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>

#include "tests/control_lookup.h"

#include "app/program_windows.h"
#include "widgets/clickable_label.h"

using namespace ro400;

// Each test gets fresh windows in init, which are dropped in cleanup, so a language switched in
// one test never carries into the next.
class TestAccessibleNames : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramWindows> windows;

    // Clicks the flag as a user would, then runs the instructions window's timer handler by hand,
    // because that window only takes the language over on its tick; without that call its names
    // would stay in the old language.
    void switchTo(bool english)
    {
        auto* flag = controlOf<ClickableLabel>(&windows->lcd, english ? "englisch" : "deutsch");
        QTest::mouseClick(flag, Qt::LeftButton);
        // The instructions window takes the language over on its next tick.
        windows->instructions().Timer1Timer();
    }

    // Rows: language, control, the name announced.
    static void addRow(const char* language, const char* control, const char* name)
    {
        // Rows are named "language control", such as "en bst"; the english column is true only for
        // "en".
        QTest::addRow("%s %s", language, control)
            << (QByteArrayView(language) == "en") << control << QString::fromUtf8(name);
    }
    // The columns shared by the three name tables, in the order addRow streams its values.
    static void columns()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
    }

private slots:
    void init()
    {
        windows = std::make_unique<ProgramWindows>();
        QVERIFY(QTest::qWaitForWindowExposed(&windows->lcd));
    }
    void cleanup() { windows.reset(); }

    // The announced port does not follow the object name: port2_byte2_80 is announced as Port4,
    // portx_01 as Port1 but portx_80 as Port4, and CheckBox20 and CheckBox19 as Ports 2 and 3. The
    // table, not the name, is the reference.
    void mainWindowNames_data()
    {
        columns();
        addRow("de", "port1_byte2_80", "Port1: Netzausfall");
        addRow("en", "port1_byte2_80", "Port1: Power failure");
        addRow("de", "port2_byte2_80", "Port4: Netzausfall");
        addRow("de", "portx_01", "Port1: Betriebsstundensignalgeber");
        addRow("en", "portx_80", "Port4: Maintenance interval");
        addRow("de", "portx_04", "Port4: Drehfeldrichtung links");
        addRow("de", "spg1", "Port1: Ausgang invertieren");
        addRow("en", "spg4", "Port4: Output inverted");
        addRow("de", "CheckBox20", "Port2: Netzausfall");
        addRow("en", "CheckBox19", "Port3: Power failure");
        addRow("en", "CheckBox26", "Port2: Output inverted");
        addRow("de", "comport", "Bitte Port wählen");
        addRow("en", "comport", "Select port");
        addRow("de", "bst", "Betriebsstundensignalgeber [h]");
        addRow("en", "bst", "Maintenance interval [hrs]");
        addRow("de", "pgood", "Power Good Schwellwert [V]");
        addRow("de", "fus", "Überstromverhalten");
        addRow("en", "uab", "Over-current switch off time [s]");
        addRow("de", "umin", "Minimale Eingangsspannung [V]");
        addRow("en", "umax", "Max. input voltage threshold [V]");
        addRow("de", "TrackBar1", "Ausgangsspannung (SOLL-Wert)");
        addRow("en", "TrackBar1", "Output voltage (setpoint value)");
        addRow("de", "deutsch", "Deutsch");
        addRow("de", "englisch", "English");
        addRow("en", "deutsch", "Deutsch");
        addRow("en", "englisch", "English");
        // A warning mark is named by its field's caption and what is wrong, not by the mark
        // itself.
        addRow("de", "bst_warnung", "Betriebsstundensignalgeber: ungültiger Wert");
        addRow("en", "fus0_warnung", "Over-current mode: nothing selected");
        addRow("de", "umax_warnung", "Maximale Eingangsspannung: ungültiger Wert");
    }
    void mainWindowNames()
    {
        QFETCH(bool, english);
        QFETCH(QString, control);
        QFETCH(QString, name);
        // Through the other language first: the names must follow the switch.
        switchTo(!english);
        switchTo(english);
        // The control's object name from the table is turned to Latin-1 for the lookup by name.
        QCOMPARE(controlOf<QWidget>(&windows->lcd, control.toLatin1())->accessibleName(), name);
    }

    // The port list is editable, and its inner text field must carry the list's name as well,
    // since that field is what a screen reader lands on.
    void editableListNamesItsTextField()
    {
        switchTo(true);
        auto* comport = controlOf<QComboBox>(&windows->lcd, "comport");
        QCOMPARE(comport->lineEdit()->accessibleName(), QStringLiteral("Select port"));
    }

    void flagsDescribeWhatTheyDo_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("englishFlag");
        // Each flag's description says what pressing it does, in the current language: in German
        // the English flag reads "auf Englisch umschalten".
        QTest::newRow("de") << false << QString::fromUtf8("Oberfläche auf Deutsch umschalten")
                            << QString::fromUtf8("Oberfläche auf Englisch umschalten");
        QTest::newRow("en") << true << QStringLiteral("Switch the interface to German")
                            << QStringLiteral("Switch the interface to English");
    }
    void flagsDescribeWhatTheyDo()
    {
        QFETCH(bool, english);
        QFETCH(QString, german);
        QFETCH(QString, englishFlag);
        switchTo(english);
        QCOMPARE(controlOf<QWidget>(&windows->lcd, "deutsch")->accessibleDescription(), german);
        QCOMPARE(controlOf<QWidget>(&windows->lcd, "englisch")->accessibleDescription(),
                 englishFlag);
    }

    // What a screen reader would meet: every tick box, field, list, slider
    // and flag in the client area has a name, in both languages.
    void noReachableControlIsUnnamed_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("de") << false;
        QTest::newRow("en") << true;
    }
    void noReachableControlIsUnnamed()
    {
        QFETCH(bool, english);
        switchTo(english);
        QWidget* client = windows->lcd.centralWidget();
        QStringList unnamed;
        int seen = 0;
        // findChildren searches the whole tree, so controls nested in group boxes are counted too.
        for (QWidget* w : client->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QCheckBox*>(w) || qobject_cast<QLineEdit*>(w)
                               || qobject_cast<QComboBox*>(w) || qobject_cast<QSlider*>(w)
                               || qobject_cast<ClickableLabel*>(w);
            // The control's rectangle in the client area's coordinates; a control that is hidden,
            // or that lies wholly outside the client area, is skipped as unreachable.
            const QRect placed(w->mapTo(client, QPoint(0, 0)), w->size());
            if (!input || !w->isVisibleTo(&windows->lcd) || !client->rect().intersects(placed))
                continue;
            ++seen;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
            QVERIFY(accessible);
            // An unnamed control is reported by its object name, or, for one without a name such
            // as the port list's text field, by its parent's name plus "'s field".
            if (accessible->text(QAccessible::Name).isEmpty())
                unnamed << (w->objectName().isEmpty() ? w->parent()->objectName() + "'s field"
                                                      : w->objectName());
        }
        // Comparing with an empty list prints the unnamed controls when the test fails.
        QCOMPARE(unnamed, QStringList());
        // 52 tick boxes, 5 fields, the port list and its text field, the
        // over-current list, the slider and the two flags (the line-monitor
        // fields are shown only for such supplies).
        QVERIFY2(seen >= 60, qPrintable(QString::number(seen)));
    }

    void flagsAreButtonsToAScreenReader()
    {
        auto* flag = controlOf<ClickableLabel>(&windows->lcd, "englisch");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(flag);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QVERIFY(accessible->actionInterface());
        QVERIFY(accessible->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // Pressing it as a screen reader does switches the language.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press must switch both the model's language and the window title.
        QCOMPARE(int(windows->lcd.model().english()), 1);
        QCOMPARE(windows->lcd.windowTitle(), QStringLiteral("Configuration"));
    }

    // The instructions window has its own names: umin starts with lower-case "minimale" and the
    // slider lacks the setpoint part the main window gives it.
    void instructionsWindowNames_data()
    {
        columns();
        addRow("de", "port1_byte2_80", "Port1: Netzausfall");
        addRow("en", "port1_byte2_80", "Port1: Power failure");
        addRow("de", "spg4", "Port4: Ausgang invertieren");
        addRow("en", "CheckBox4", "Port2: Output voltage under power good");
        addRow("de", "comport", "Bitte Port wählen");
        addRow("en", "bst", "Maintenance interval [hrs]");
        addRow("de", "fus_a", "Überstromverhalten");
        addRow("en", "uab_a", "Over-current switch off time [s]");
        addRow("de", "umin", "minimale Eingangsspannung [V]");
        addRow("en", "umax", "Max. input voltage threshold [V]");
        addRow("de", "TrackBar1", "Ausgangsspannung");
        addRow("en", "TrackBar1", "Output voltage");
        addRow("de", "pgood_warnung", "Power Good Schwellwert: ungültiger Wert");
        addRow("en", "fus_warnung", "Over-current switch off time: invalid value");
    }
    void instructionsWindowNames()
    {
        QFETCH(bool, english);
        QFETCH(QString, control);
        QFETCH(QString, name);
        switchTo(!english);
        switchTo(english);
        QCOMPARE(controlOf<QWidget>(&windows->instructions(), control.toLatin1())->accessibleName(),
                 name);
    }

    // The field's hint is what a screen reader reads as its description.
    void instructionsFieldsAreDescribedByTheirHints()
    {
        switchTo(true);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(
            controlOf<QWidget>(&windows->instructions(), "umin"));
        QCOMPARE(
            accessible->text(QAccessible::Description),
            QStringLiteral(
                "Activated a warning, if the input voltage is lower than the adjusted threshold"));
    }

    void aboutWindowNames_data()
    {
        columns();
        addRow("de", "Image2", "Herstellerlogo");
        addRow("en", "Image2", "Maker's logo");
        addRow("de", "Image1", "RO400-Banner");
        addRow("en", "Image1", "RO400 banner");
    }
    void aboutWindowNames()
    {
        QFETCH(bool, english);
        QFETCH(QString, control);
        QFETCH(QString, name);
        switchTo(english);
        // Opens the about window after the switch, so its names are read in the chosen language;
        // unlike the other name tests there is no round trip through the other language first.
        windows->lcd.Info1Click();
        QCOMPARE(controlOf<QWidget>(&windows->info(), control.toLatin1())->accessibleName(), name);
    }

    void aboutLinksSayWhereTheyLead()
    {
        switchTo(false);
        // Info1Click is called again after each switch before the about window's descriptions are
        // read.
        windows->lcd.Info1Click();
        QCOMPARE(controlOf<QWidget>(&windows->info(), "StaticText7")->accessibleDescription(),
                 QStringLiteral("E-Mail an den Hersteller schreiben"));
        switchTo(true);
        windows->lcd.Info1Click();
        QCOMPARE(controlOf<QWidget>(&windows->info(), "StaticText8")->accessibleDescription(),
                 QStringLiteral("Open the maker's web site"));
    }
};

// Q_OBJECT is declared in this source file, so the moc output included below must be compiled with
// it; QTEST_MAIN supplies the main that creates the application and runs the slots.
QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
