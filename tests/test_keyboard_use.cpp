// The main window from the keyboard: the Tab order round the window, the
// flags switched with Space or Enter and showing their focus, the menu's
// keys, and Qt's own dialogs (file dialogs, the overwrite question) in the
// language the window shows.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "tests/control_lookup.h"

#include "app/program_windows.h"
#include "controls/control_table.h"
#include "widgets/clickable_label.h"

using namespace ro400;

namespace {

// The control that has the keyboard focus, named as the window design
// names it (the text field of an editable list counts as the list).
QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("<none>");
    if (auto* combo = qobject_cast<QComboBox*>(focus->parentWidget());
        combo && combo->lineEdit() == focus)
        return combo->objectName();
    return focus->objectName();
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// Hands the next modal dialog of type D to `inspect` once it is open as the
// user meets it: the active window, with the keyboard focus on one of its
// controls. Shown but not yet active, a dialog is still settling: the file
// dialog, for one, gives its file name field the focus only on activation,
// so what a test did to it before then could be undone or kept depending
// on how soon the poll came round. The poll belongs to `context` and ends
// with it, so one that never found its dialog does not outlive its test.
template <typename D> void onNextModal(std::function<void(D*)> inspect, QObject* context = qApp)
{
    auto* poll = new QTimer(context);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, context, [poll, inspect] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        const QWidget* focus = QApplication::focusWidget();
        if (dialog && dialog->isActiveWindow() && focus && focus->window() == dialog) {
            poll->stop();
            poll->deleteLater();
            inspect(dialog);
        }
    });
    poll->start();
}

// The words on the buttons, without their mnemonic marks: the file dialog
// gives its accept button the mark only once it has finished setting up.
QStringList buttonTexts(const QList<QAbstractButton*>& buttons)
{
    QStringList texts;
    for (QAbstractButton* b : buttons)
        texts << QString(b->text()).remove('&');
    texts.sort();
    return texts;
}

}  // namespace

class TestKeyboardUse : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramWindows> windows;
    Tlcd& lcd() { return windows->lcd; }
    template <typename T> T* child(const char* name) { return controlOf<T>(&lcd(), name); }

    // Tabs from the focused control once round the window.
    QStringList tabRound(int key)
    {
        QStringList order{focusName()};
        for (int i = 0; i < 100; ++i) {
            press(key);
            if (focusName() == order.first())
                break;
            order << focusName();
        }
        return order;
    }

private slots:
    void initTestCase()
    {
        // The desktop's own dialogs would not be Qt's.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }
    void init()
    {
        windows = std::make_unique<ProgramWindows>();
        lcd().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&lcd()));
        // The about and instructions windows follow the first frame; made
        // inside a dialog's own event loop they would hold up the polling
        // that inspects the dialog until it has changed under the test.
        QTRY_VERIFY(windows->secondaryWindowsCreated());
    }
    void cleanup() { windows.reset(); }

    void tabRunsRoundTheWindowInLayoutOrder()
    {
        QCOMPARE(focusName(), QStringLiteral("Button1"));
        const QStringList order = tabRound(Qt::Key_Tab);
        qInfo() << "Tab order:" << order.join(QLatin1Char(' '));
        // The track bar is disabled until an adjustable-output supply or file.
        const QStringList expected{"Button1",
                                   "BTNexit",
                                   "ZELKO",
                                   "prog",
                                   "portx_01",
                                   "portx_80",
                                   "port1_byte2_40",
                                   "port2_byte2_40",
                                   "port1_byte2_20",
                                   "port2_byte2_20",
                                   "port1_byte2_08",
                                   "port2_byte2_08",
                                   "port1_byte1_01",
                                   "port2_byte1_01",
                                   "port1_byte1_08",
                                   "port2_byte1_08",
                                   "port1_byte1_40",
                                   "port2_byte1_40",
                                   "port1_byte1_80",
                                   "port2_byte1_80",
                                   "portx_02",
                                   "portx_04",
                                   "port1_byte2_01",
                                   "port2_byte2_01",
                                   "port1_byte2_80",
                                   "port2_byte2_80",
                                   "port1_byte2_10",
                                   "port2_byte2_10",
                                   "spg1",
                                   "spg4",
                                   "comport",
                                   "deutsch",
                                   "englisch",
                                   "bst",
                                   "pgood",
                                   "fus",
                                   "uab",
                                   "umin",
                                   "umax"};
        QCOMPARE(order, expected);

        // Shift+Tab walks the same round backwards.
        QStringList backwards = tabRound(Qt::Key_Backtab);
        std::reverse(backwards.begin() + 1, backwards.end());
        QCOMPARE(backwards, expected);
    }

    // The page takes its tab order from the core's control table: the
    // window's focus chain holds the table's tab stops in the same order.
    void focusChainFollowsTheControlTable()
    {
        QStringList stops;
        for (const controls::Control* stop : controls::inTabOrder(controls::Window::lcd))
            stops << QString::fromUtf8(stop->name.data(), qsizetype(stop->name.size()));
        QStringList chain;
        QWidget* first = child<QWidget>("Button1");
        QWidget* w = first;
        do {
            if (stops.contains(w->objectName()))
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != first);
        QCOMPARE(chain, stops);
    }

    void tabReachesTheTrackBarOfAnAdjustableOutput()
    {
        auto* slider = child<QWidget>("TrackBar1");
        slider->setEnabled(true);
        child<QWidget>("umax")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("TrackBar1"));
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Button1"));
    }

    void flagSwitchesTheLanguageFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter (keypad)") << int(Qt::Key_Enter);
    }
    void flagSwitchesTheLanguageFromTheKeyboard()
    {
        QFETCH(int, key);
        child<QWidget>("comport")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("englisch"));
        press(key);
        QCOMPARE(int(lcd().model().english()), 1);
        QCOMPARE(lcd().windowTitle(), QStringLiteral("Configuration"));
        QCOMPARE(child<QPushButton>("Button1")->text(), QStringLiteral("Load configuration"));

        press(Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("deutsch"));
        press(key);
        QCOMPARE(int(lcd().model().english()), 0);
        QCOMPARE(lcd().windowTitle(), QStringLiteral("Konfiguration"));
        QCOMPARE(child<QPushButton>("Button1")->text(), QStringLiteral("Konfiguration laden"));
    }

    void focusedFlagShowsAFrame()
    {
        auto* flag = child<ClickableLabel>("deutsch");
        const QColor highlight = flag->palette().color(QPalette::Highlight);
        const QPoint leftEdge(1, flag->height() / 2);
        QVERIFY(QColor(flag->grab().toImage().pixel(leftEdge)) != highlight);
        flag->setFocus(Qt::TabFocusReason);
        QVERIFY(flag->hasFocus());
        QCOMPARE(QColor(flag->grab().toImage().pixel(leftEdge)), highlight);
    }

    void menuCommandsHaveTheStandardKeys()
    {
        QCOMPARE(lcd().findChild<QAction*>("oeffne_datei")->shortcut(),
                 QKeySequence(QKeySequence::Open));
        QCOMPARE(lcd().findChild<QAction*>("speicher_datei")->shortcut(),
                 QKeySequence(QKeySequence::Save));
        // Ctrl+Q where the platform names no quit key (offscreen does not).
        const QKeySequence quit(QKeySequence::Quit);
        QCOMPARE(lcd().findChild<QAction*>("Beenden1")->shortcut(),
                 quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit);
        QCOMPARE(lcd().findChild<QAction*>("Bedienung1")->shortcut(), QKeySequence(Qt::Key_F1));
        for (const char* action : {"oeffne_datei", "speicher_datei", "Beenden1", "Bedienung1"})
            QVERIFY2(!lcd().findChild<QAction*>(action)->shortcut().isEmpty(), action);
        // The captions stay as designed.
        QCOMPARE(lcd().findChild<QAction*>("oeffne_datei")->text(), QString::fromUtf8("Öffnen"));
        QCOMPARE(lcd().findChild<QAction*>("Bedienung1")->text(), QStringLiteral("Anleitung"));
    }

    void f1ShowsTheInstructions()
    {
        QVERIFY(!windows->instructions().isVisible());
        press(Qt::Key_F1);
        QVERIFY(windows->instructions().isVisible());
    }

    void quitKeyClosesTheWindow()
    {
        const QKeySequence quit = lcd().findChild<QAction*>("Beenden1")->shortcut();
        QVERIFY(!quit.isEmpty());
        QTest::keySequence(QApplication::focusWidget(), quit);
        QVERIFY(!lcd().isVisible());
    }

    void fileDialogFollowsTheLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("German") << false << QStringList{"Abbrechen", QString::fromUtf8("Öffnen")};
        QTest::newRow("English") << true << QStringList{"Cancel", "Open"};
    }
    void fileDialogFollowsTheLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, buttons);
        if (english)
            QTest::mouseClick(child<ClickableLabel>("englisch"), Qt::LeftButton);
        QStringList shown;
        onNextModal<QFileDialog>([&shown](QFileDialog* dialog) {
            shown = buttonTexts(dialog->findChild<QDialogButtonBox*>()->buttons());
            dialog->reject();
        });
        // Opened with its key, as a keyboard user does.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(QKeySequence::Open));
        QCOMPARE(shown, buttons);
    }

    void overwriteQuestionFollowsTheLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("German") << false << QStringLiteral("existiert bereits")
                                << QStringList{"Ja", "Nein"};
        QTest::newRow("English") << true << QStringLiteral("already exists")
                                 << QStringList{"No", "Yes"};
    }
    void overwriteQuestionFollowsTheLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QString, question);
        QFETCH(QStringList, buttons);
        if (english)
            QTest::mouseClick(child<ClickableLabel>("englisch"), Qt::LeftButton);
        lcd().ladezelko();  // a configuration that may be saved
        QTemporaryDir folder;
        const QString existing = folder.filePath("plant.txt");
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QString text;
        QStringList shown;
        onNextModal<QFileDialog>([&](QFileDialog* dialog) {
            onNextModal<QMessageBox>(
                [&](QMessageBox* box) {
                    text = box->text();
                    shown = buttonTexts(box->buttons());
                    box->button(QMessageBox::No)->click();
                },
                dialog);
            // The path goes into the file name field, which has the focus
            // as the dialog opens. (selectFile() leaves a focused field as
            // it is, so the dialog would only go to the folder.)
            if (auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                name->setText(existing);
                static_cast<QDialog*>(dialog)->accept();  // asks, and stays open after No
            }
            dialog->reject();
        });
        lcd().save();
        QVERIFY2(text.contains(question), qPrintable(text));
        QCOMPARE(shown, buttons);
        QCOMPARE(file.size(), 0);  // not replaced
    }
};

QTEST_MAIN(TestKeyboardUse)
#include "test_keyboard_use.moc"
