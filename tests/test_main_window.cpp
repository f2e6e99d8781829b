// The main window as a technician meets it: start-up state, the two
// languages, the over-current list, the hidden controls, the status-line
// clearing, the menu and the about window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/control_lookup.h"

#include "app/program_windows.h"
#include "tests/test_data.h"
#include "tests/window_fixture.h"
#include "widgets/clickable_label.h"
#include "widgets/prog_check_box.h"
#include "widgets/track_bar.h"
#include "widgets/window_placement.h"

using namespace ro400;
using namespace ro400::testing;

namespace {

// Caption of any control that carries one.
QString captionOf(QObject* control)
{
    // Types are tried in order and the first match supplies the caption: the window itself,
    // labels, buttons, menus and actions.
    if (auto* window = qobject_cast<QMainWindow*>(control))
        return window->windowTitle();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* menu = qobject_cast<QMenu*>(control))
        return menu->title();
    if (auto* action = qobject_cast<QAction*>(control))
        return action->text();
    // A marker that no real caption equals, so an unsupported control fails the comparison visibly
    // instead of matching an empty text.
    return QStringLiteral("<no caption>");
}

}  // namespace

// Records the links handed to the desktop's default handler.
class LinkRecorder : public QObject {
    Q_OBJECT
public:
    // Links in the order they were handed over.
    QList<QUrl> urls;
public slots:
    // Must be a slot: QDesktopServices::setUrlHandler calls the handler by its method name, here
    // "open".
    void open(const QUrl& url) { urls << url; }
};

// Each test gets a fresh main window from the fixture in init and loses it in cleanup.
class TestMainWindow : public QObject {
    Q_OBJECT

    WindowFixture w;
    Tlcd& lcd() { return w.lcd(); }
    // Looks controls up by object name through controlOf, so the names used here must match the
    // window's object names.
    template <typename T> T* child(const char* name) { return controlOf<T>(&lcd(), name); }
    // Clicks one of the two language flags, "englisch" or "deutsch".
    void click(const char* flag) { QTest::mouseClick(child<ClickableLabel>(flag), Qt::LeftButton); }

private slots:
    void init() { w.start(); }
    void cleanup() { w.stop(); }

    void startsInGermanWithEveryControlAtRest()
    {
        QCOMPARE(lcd().windowTitle(), QStringLiteral("Konfiguration"));
        QCOMPARE(int(lcd().model().english()), 0);
        // Of the two logos only Image1 shows at start.
        QVERIFY(child<QLabel>("Image1")->isVisible());
        QVERIFY(!child<QLabel>("vexa_logo")->isVisible());
        auto* fus = child<QComboBox>("fus");
        QCOMPARE(fus->count(), 2);
        QCOMPARE(fus->currentIndex(), 0);
        QCOMPARE(fus->currentText(), QStringLiteral("Konstantstrom"));
        // The second over-current item already reads Fuse Mode in German, the adjustable variant's
        // name, before any supply is loaded.
        QCOMPARE(fus->itemText(1), QStringLiteral("Fuse Mode"));
        // The permission box starts in the grey, partially checked state, which clicks cannot
        // bring back.
        QCOMPARE(child<QCheckBox>("prog")->checkState(), Qt::PartiallyChecked);
        auto* track = child<TrackBar>("TrackBar1");
        // The slider starts disabled and hidden while sitting at 240.
        QVERIFY(!track->isEnabled());
        QVERIFY(!track->sliderVisible());
        QCOMPARE(track->value(), 240);
        // With nothing read yet the output voltage shows placeholder dashes in grey.
        QCOMPARE(child<QLabel>("Uout")->text(), QStringLiteral("--,- Vdc"));
        QCOMPARE(child<QLabel>("Uout")->palette().color(QPalette::WindowText),
                 QColor(128, 128, 128));
        QVERIFY(!child<QLabel>("Label9")->isVisible());
        auto* comport = child<QComboBox>("comport");
        // Twenty fixed entries, COM1 to COM20, with COM1 selected.
        QCOMPARE(comport->count(), 20);
        QCOMPARE(comport->currentText(), QStringLiteral("COM1"));
        QCOMPARE(comport->itemText(19), QStringLiteral("COM20"));
        QCOMPARE(child<QLabel>("hinweis")->text(),
                 QStringLiteral("Konfigurationssoftware, zur Parametrierung der Stromversorgungen "
                                "KT(A)N 400\nund KT(A)M 400"));
        // None of the six warning marks shows at start; QVERIFY2 names the mark that fails.
        for (const char* mark : {"bst_warnung", "pgood_warnung", "fus0_warnung", "fus_warnung",
                                 "umin_warnung", "umax_warnung"})
            QVERIFY2(!child<QLabel>(mark)->isVisible(), mark);
        for (int i = 0; i < kSignalBoxCount; ++i) {
            QVERIFY(lcd().signalBox(i)->isEnabled());
            QVERIFY(!lcd().signalBox(i)->isChecked());
        }
        // Run-time defaults: no line monitor, voltage system 400, no configuration present.
        QCOMPARE(lcd().runTimeView().line_monitor_present, 0);
        QCOMPARE(lcd().runTimeView().voltage_system, 400);
        QCOMPARE(lcd().runTimeView().config_present, 0);
    }

    void theStartUpTickSetsTheMainsSystemAndForgetsTheConfiguration()
    {
        // Loads a supply flagged fixed 500 with a line monitor; ZELKO then gives voltage system
        // 500 and a present configuration.
        w.loadFrom(kFixed500 | kLineMonitor);
        w.click("ZELKO");
        QCOMPARE(lcd().runTimeView().voltage_system, 500);
        QCOMPARE(lcd().runTimeView().config_present, 1);
        // Timer2 is the start-up tick; started on demand it puts the voltage system back to 400
        // and forgets the configuration.
        w.timer("Timer2")->start();
        QTRY_COMPARE(lcd().runTimeView().voltage_system, 400);
        QCOMPARE(lcd().runTimeView().config_present, 0);
        // The tick runs once: it stops itself.
        QVERIFY(!w.timer("Timer2")->isActive());
    }

    // Rows from tests/data/main_captions.tsv: control, German, English.
    void captions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        // Each record is copied by value so its fields can be edited in place.
        for (QStringList record : tabSeparatedRecords("main_captions.tsv")) {
            // A record with the wrong field count fails the data setup instead of shifting
            // columns.
            QCOMPARE(record.size(), 3);
            // The file writes line breaks as backslash-n; they become real newlines to match
            // multi-line captions such as hinweis.
            for (QString& field : record)
                field.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            // The control name doubles as the row name in the test output.
            QTest::newRow(qPrintable(record[0])) << record[0] << record[1] << record[2];
        }
    }
    void captions()
    {
        QFETCH(QString, control);
        QFETCH(QString, german);
        QFETCH(QString, english);
        // "lcd" stands for the main window itself, which findChild cannot return.
        QObject* target = control == "lcd" ? &lcd() : lcd().findChild<QObject*>(control);
        QVERIFY(target);
        // Put something into the texts a switch empties.
        child<QLabel>("Label9")->setText("x");
        child<QLabel>("Label8")->setText("x");
        child<QLabel>("Label1")->setText("x");
        // English first, then back to German, so both directions of the switch are checked for
        // every control.
        click("englisch");
        QCOMPARE(int(lcd().model().english()), 1);
        QCOMPARE(captionOf(target), english);
        // Refilled because the switch to English emptied it.
        child<QLabel>("Label9")->setText("x");
        click("deutsch");
        QCOMPARE(int(lcd().model().english()), 0);
        QCOMPARE(captionOf(target), german);
    }

    void switchLeavesFieldsAndStatusTitlesAlone()
    {
        // Field contents and the model text are data, not captions, so the switch must leave them.
        child<QLineEdit>("bst")->setText("8760");
        child<QLabel>("modell")->setText("KTM 400/24-10");
        click("englisch");
        QCOMPARE(child<QLineEdit>("bst")->text(), QStringLiteral("8760"));
        QCOMPARE(child<QLabel>("modell")->text(), QStringLiteral("KTM 400/24-10"));
        // StaticText1 keeps the same text in English.
        QCOMPARE(child<QLabel>("StaticText1")->text(), QStringLiteral("Port3"));
        QCOMPARE(
            child<QLabel>("hinweis")->text(),
            QStringLiteral("Software for configuration of power supplies KTAN 400 and KTAM 400"));
        // The application display name is set and survives the switch.
        QCOMPARE(QApplication::applicationDisplayName().isEmpty(), false);
    }

    void overCurrentItems_data()
    {
        // The output variant comes from a loaded supply (flags, 0: none,
        // the window's start) or from an opened file.
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("expectedIndex");
        QTest::addColumn<QString>("englishSecond");
        QTest::addColumn<QString>("germanSecond");
        const QByteArray fixedFile = "config\r\n008760,21.6,0,030,0,000,000,1,1,45;\r\n"
                                     "000,000,000,000,000;\r\nAE081DDD12F256\r\n";
        // A fixed-output supply names its second item Hiccup in English and Hick up in German.
        QTest::newRow("fixed, second item kept")
            << int(kFixed400) << QByteArray() << 1 << 1 << "Hiccup"
            << "Hick up";
        // Flags 0 means no load; the window's start-up variant is the adjustable one, giving Fuse
        // mode and Fuse Mode.
        QTest::newRow("adjustable, second item kept") << 0 << QByteArray() << 1 << 1 << "Fuse mode"
                                                      << "Fuse Mode";
        // Index -1, no selection, is replaced by the first item when the language changes.
        QTest::newRow("nothing selected becomes the first")
            << int(kFixed400) << QByteArray() << -1 << 0 << "Hiccup"
            << "Hick up";
        // Here the opened file, not a load, makes the output fixed; the selected first item stays
        // first.
        QTest::newRow("fixed by an opened file") << 0 << fixedFile << 0 << 0 << "Hiccup"
                                                 << "Hick up";
    }
    void overCurrentItems()
    {
        QFETCH(int, flags);
        QFETCH(QByteArray, file);
        QFETCH(int, selected);
        QFETCH(int, expectedIndex);
        QFETCH(QString, englishSecond);
        QFETCH(QString, germanSecond);
        auto* fus = child<QComboBox>("fus");
        // Zero skips the load so the window keeps its start-up variant.
        if (flags != 0)
            w.loadFrom(std::uint8_t(flags));
        // The directory and its file are removed when dir goes out of scope at the end of the
        // test.
        QTemporaryDir dir;
        if (!file.isEmpty()) {
            QFile f(dir.filePath("fixed.txt"));
            // Opening and writing every byte must both succeed before the window opens the file.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
            f.close();
            lcd().openFile(f.fileName());
            // After opening this file output_fixed reads -1, checked before any language switch.
            QCOMPARE(lcd().runTimeView().output_fixed, -1);
        }
        // Set after the load or file, so the selection tested is the one within the variant's
        // items.
        fus->setCurrentIndex(selected);
        click("englisch");
        // The switch rebuilds the items but keeps the selected index, except -1, which becomes 0.
        QCOMPARE(fus->currentIndex(), expectedIndex);
        QCOMPARE(fus->itemText(0), QStringLiteral("Constant current"));
        QCOMPARE(fus->itemText(1), englishSecond);
        click("deutsch");
        QCOMPARE(fus->currentIndex(), expectedIndex);
        QCOMPARE(fus->itemText(0), QStringLiteral("Konstantstrom"));
        QCOMPARE(fus->itemText(1), germanSecond);
    }

    void controlsBelowTheClientAreaAreNeverSeen()
    {
        const QRect client = lcd().centralWidget()->rect();
        // The client area has a fixed size of 1007 by 671.
        QCOMPARE(client.size(), QSize(1007, 671));
        for (const char* name : {"modell", "b1", "b2", "b3", "b4", "b5", "fehler1", "fehler2",
                                 "fehler3", "fehler4", "Button2", "Button3"}) {
            // Each listed control must lie wholly outside the client rectangle; the local w
            // shadows the fixture member of the same name.
            auto* w = child<QWidget>(name);
            QVERIFY2(!client.intersects(w->geometry()), name);
        }
        // The window cannot be enlarged to reveal them.
        QCOMPARE(lcd().minimumSize(), lcd().maximumSize());
    }

    void statusLineAndVersionClearAfterSuccess()
    {
        // Each status carries a German and an English text; black is used for success.
        lcd().showStatus({"Übertragung erfolgreich!", "transmission successful"},
                         TextColour::Black);
        // Gives the version label content so its clearing can be checked.
        child<QLabel>("sw")->setText("SW: 1.07/");
        QVERIFY(child<QLabel>("Label9")->isVisible());
        QCOMPARE(child<QLabel>("Label9")->text(), QStringLiteral("Übertragung erfolgreich!"));
        w.timer("Timer3")->setInterval(10);  // the real wait is five seconds
        w.timer("Timer3")->start();
        // QTRY runs the event loop while polling, so the shortened Timer3 can fire.
        QTRY_VERIFY(!child<QLabel>("Label9")->isVisible());
        // Clearing empties both the status line and the version label and leaves Timer3 stopped.
        QCOMPARE(child<QLabel>("Label9")->text(), QString());
        QCOMPARE(child<QLabel>("sw")->text(), QString());
        QVERIFY(!w.timer("Timer3")->isActive());
    }

    void statusLineFollowsTheLanguage()
    {
        click("englisch");
        // With English active, the English half of the pair is shown, here in red.
        lcd().showStatus({"Datei fehlerhaft!", "incorrect file"}, TextColour::Red);
        QCOMPARE(child<QLabel>("Label9")->text(), QStringLiteral("incorrect file"));
        QCOMPARE(child<QLabel>("Label9")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        click("deutsch");
        // Switching language empties the status line instead of translating it.
        QCOMPARE(child<QLabel>("Label9")->text(), QString());
    }

    void programmingPermissionNeverReturnsToGrey()
    {
        auto* prog = child<QCheckBox>("prog");
        QList<Qt::CheckState> seen;
        for (int i = 0; i < 3; ++i) {
            // Three clicks from grey give checked, unchecked, checked: the cycle never reaches the
            // partial state again.
            QTest::mouseClick(prog, Qt::LeftButton);
            seen << prog->checkState();
        }
        QCOMPARE(seen, (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked}));
    }

    void typingIsLimitedButProgramTextsAreNot()
    {
        auto* bst = child<QLineEdit>("bst");
        bst->setFocus();
        // Typing stops after six characters in bst.
        QTest::keyClicks(bst, "12345678");
        QCOMPARE(bst->text(), QStringLiteral("123456"));
        auto* fehler4 = child<QLineEdit>("fehler4");
        // The program must be able to set fehler4 to the first line it reads from a file.
        fehler4->setText("config");  // a file's first line may be longer
        QCOMPARE(fehler4->text(), QStringLiteral("config"));
    }

    // Both secondary windows exist from start-up on, hidden, before any menu
    // command: they are created right after the main window's first frame.
    void secondaryWindowsExistHiddenAfterTheFirstFrame()
    {
        // Counts the top-level widgets a predicate accepts; the generic lambda takes any
        // predicate.
        auto count = [](auto isWanted) {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                n += isWanted(w) ? 1 : 0;
            return n;
        };
        auto isAbout = [](QWidget* w) { return qobject_cast<TInfo*>(w) != nullptr; };
        auto isInstructions = [](QWidget* w) { return qobject_cast<Tanleitung*>(w) != nullptr; };
        // QTRY waits for the creation that follows the first frame.
        QTRY_COMPARE(count(isAbout), 1);
        QCOMPARE(count(isInstructions), 1);
        // Exactly one top-level widget is visible, and the next line shows it is the main window.
        QCOMPARE(count([](QWidget* w) { return w->isVisible(); }), 1);
        QVERIFY(lcd().isVisible());
    }

    // Inline completion writes whole items; the user's own characters stay
    // within two.
    void portTypingLimitHoldsWithCompletion_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // Typing COM123 ends at COM1: the completed item stays, the extra digits are dropped.
        QTest::newRow("COM123") << "COM123"
                                << "COM1";
        // Typing COM20 also ends at COM1, although COM20 is one of the items.
        QTest::newRow("COM20") << "COM20"
                               << "COM1";
        // Without an item to complete, only two of the typed digits are kept.
        QTest::newRow("123") << "123"
                             << "12";
    }
    void portTypingLimitHoldsWithCompletion()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QLineEdit* edit = child<QComboBox>("comport")->lineEdit();
        edit->setFocus();
        // Selecting all makes the typed keys replace the current text.
        edit->selectAll();
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), text);
    }

    // The diagnostic fields and the test-message controls lie below the
    // client area: Tab and Shift+Tab never reach them.
    void keyboardNeverReachesTheControlsBelowTheClientArea()
    {
        // Key events move focus only in the active window, so the test waits for activation first.
        lcd().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&lcd()));
        child<QPushButton>("Button1")->setFocus();
        QSet<QString> reached;
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // Sixty presses in each direction, recording the focus widget after every press.
            for (int i = 0; i < 60; ++i) {
                QTest::keyClick(QApplication::focusWidget(), key);
                reached << QApplication::focusWidget()->objectName();
            }
        }
        // Reaching both BTNexit and bst shows that focus really moved through the window.
        QVERIFY(reached.contains("BTNexit"));
        QVERIFY(reached.contains("bst"));
        const QSet<QString> below{"b1",      "b2",      "b3",      "b4",      "b5",
                                  "fehler1", "fehler3", "fehler4", "Button2", "Button3"};
        // Neither key reached any control below the client area.
        QCOMPARE(reached & below, QSet<QString>{});
    }

    // Where the screen allows, at left 3, top 28 as designed; never further
    // right or down, and its corner always on the screen.
    void instructionsOpenAtTheirDesignedPlace()
    {
        // Bedienung1 is the menu action that shows the instructions window.
        child<QAction>("Bedienung1")->trigger();
        QVERIFY(w.windows->instructions().isVisible());
        const QRect frame = w.windows->instructions().frameGeometry();
        const QRect available = lcd().screen()->availableGeometry();
        // On failure the message gives the frame's corner and the available size.
        QVERIFY2(available.contains(frame.topLeft()), qPrintable(QStringLiteral("%1,%2 on %3x%4")
                                                                     .arg(frame.left())
                                                                     .arg(frame.top())
                                                                     .arg(available.width())
                                                                     .arg(available.height())));
        // A smaller screen may pull the frame left or up from the designed 3, 28, never push it
        // beyond.
        QVERIFY(frame.left() <= 3);
        QVERIFY(frame.top() <= 28);
    }

    void instructionsPlacementOnScreens_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QPoint(3, 28);
        QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << QPoint(3, 28);
        QTest::newRow("1024 x 768, panel below") << QRect(0, 0, 1024, 740) << QPoint(3, 28);
        QTest::newRow("panel at the left") << QRect(48, 0, 1872, 1080) << QPoint(48, 28);
        QTest::newRow("1000 wide") << QRect(0, 0, 1000, 800) << QPoint(0, 28);
        QTest::newRow("1024 x 600") << QRect(0, 0, 1024, 600) << QPoint(3, 0);
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QPoint(0, 0);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QPoint(1920, 28);
    }
    void instructionsPlacementOnScreens()
    {
        QFETCH(QRect, available);
        QFETCH(QPoint, placed);
        // keptInside fits the designed 1007 by 673 rectangle at 3, 28 into the available area:
        // 1000 wide, 3 + 1007 exceeds 1000, so x becomes 0; 1024 by 600, 28 + 673 = 701 exceeds
        // 600, so y becomes 0; 1024 by 740 holds 701, so 3, 28 stays; a panel at 48 raises x to
        // 48.
        QCOMPARE(keptInside(QRect(QPoint(3, 28), QSize(1007, 673)), available), placed);
    }

    void infoShowsOneAboutWindowWithTheVersion()
    {
        // Triggered twice to check that a second trigger does not make a second about window.
        child<QAction>("Info1")->trigger();
        child<QAction>("Info1")->trigger();
        QVERIFY(w.windows->info().isVisible());
        QCOMPARE(controlOf<QLabel>(&w.windows->info(), "StaticText1")->text(),
                 QStringLiteral("Version 1.10.15"));
        int visibleAbout = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            visibleAbout += (qobject_cast<TInfo*>(w) && w->isVisible()) ? 1 : 0;
        QCOMPARE(visibleAbout, 1);
        // Button1 closes the about window while the main window stays.
        QTest::mouseClick(controlOf<QPushButton>(&w.windows->info(), "Button1"), Qt::LeftButton);
        QVERIFY(!w.windows->info().isVisible());
        QVERIFY(lcd().isVisible());
    }

    void aboutLinksOpenTheShownAddresses()
    {
        LinkRecorder recorder;
        // Both schemes are routed to the recorder's open slot instead of the desktop's handler.
        QDesktopServices::setUrlHandler("mailto", &recorder, "open");
        QDesktopServices::setUrlHandler("http", &recorder, "open");
        child<QAction>("Info1")->trigger();
        QTest::mouseClick(controlOf<QLabel>(&w.windows->info(), "StaticText7"), Qt::LeftButton);
        QTest::mouseClick(controlOf<QLabel>(&w.windows->info(), "StaticText8"), Qt::LeftButton);
        // The handlers are removed before the comparisons, so a failing QCOMPARE, which returns at
        // once, leaves none registered.
        QDesktopServices::unsetUrlHandler("mailto");
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(recorder.urls.size(), 2);
        // Each link is its label's shown text behind the scheme prefix, so the address opened is
        // the one displayed.
        QCOMPARE(recorder.urls[0].toString(),
                 "mailto:" + controlOf<QLabel>(&w.windows->info(), "StaticText7")->text());
        QCOMPARE(recorder.urls[1].toString(),
                 "http://" + controlOf<QLabel>(&w.windows->info(), "StaticText8")->text());
        // Following a link keeps the about window open.
        QVERIFY(w.windows->info().isVisible());
    }

    void exitWithSecondaryWindowsOpenEndsTheProgram()
    {
        child<QAction>("Info1")->trigger();
        child<QAction>("Bedienung1")->trigger();
        QVERIFY(w.windows->instructions().isVisible());
        // Run the event loop as the program does; it must end by itself.
        QGuiApplication::setQuitOnLastWindowClosed(true);
        // Queued so the exit action fires from inside the running loop.
        QTimer::singleShot(0, this, [this] { child<QAction>("Beenden1")->trigger(); });
        // Guard against a hang: after ten seconds the loop is forced to return 42, which fails the
        // comparison.
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(42); });
        // 0 shows the loop ended through the exit action, with the open secondary windows not
        // keeping it alive.
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!lcd().isVisible());
    }

    void anEscapedErrorIsReportedAndTheWindowGoesOn()
    {
        QStringList reported;
        // The report hook is replaced so the message is captured instead of shown.
        lcd().reportError = [&](const QString& text) { reported << text; };
        // guarded catches the exception and passes its text to reportError.
        lcd().guarded([] { throw std::runtime_error("Zugriff verweigert"); });
        QCOMPARE(reported, QStringList{"Zugriff verweigert"});
        // The window stays shown after the reported error.
        QVERIFY(lcd().isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
