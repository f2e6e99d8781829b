// Saving and opening through the main window: round trips restore the same
// controls, a rejected file resets the fields, failures are reported and
// change nothing, and the dialogs are set up as the user expects.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "params/signal_boxes.h"
#include "widgets/prog_check_box.h"
#include "widgets/track_bar.h"
#include "tests/file_size_limit.h"
#include "tests/window_fixture.h"

using namespace ro400;
using namespace ro400::testing;

// Registers ConfigSnapshot as a metatype so it can be a column type in the roundTrip data table.
Q_DECLARE_METATYPE(ro400::ConfigSnapshot)

namespace {

// Four CR LF lines as saved from the snapshot in savesTheExampleFile. There, bst "8760" becomes
// "008760" and pgood "21,6" becomes "21.6". Changing a single character of the last line makes the
// file rejected.
const QByteArray kExampleFile = "config\r\n"
                                "008760,21.6,0,030,0,000,000,1,0,45;\r\n"
                                "000,000,000,000,000;\r\n"
                                "AE081DDD12F256\r\n";

// An unreadable file yields a fixed text instead of an empty array, so a comparison with expected
// content cannot pass by accident.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A failed check here returns from this helper only, not from the test.
void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), qint64(data.size()));
}

// Runs the action once the modal dialog of the next exec() is up; keep the
// returned watcher alive until then (it ends with the test's scope). A
// dialog the action left open is cancelled, so a fault fails the test's
// checks instead of blocking it.
[[nodiscard]] std::unique_ptr<QTimer> whenDialogOpens(
    const std::function<void(QFileDialog*)>& action)
{
    // The returned unique_ptr owns the timer; dropping it stops the polling. It polls every 10 ms.
    auto poll = std::make_unique<QTimer>();
    QTimer* timer = poll.get();
    // This flag is shared by every copy of the lambda. The first time a file dialog is seen, the
    // action runs; if a dialog is still up on a later tick, it is rejected and polling stops.
    auto acted = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, acted] {
        // Until exec() shows the dialog there is no modal widget, or it is not a file dialog, so
        // the tick does nothing.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (*acted) {
            timer->stop();
            dialog->reject();
            return;
        }
        *acted = true;
        action(dialog);
    });
    timer->start(10);
    return poll;
}

// Types into the dialog's name field as the user does (selectFile leaves a
// focused name field alone).
void typeFileName(QFileDialog* dialog, const QString& name)
{
    // If the name field is not found, the check returns here without typing. The later accept then
    // fails the test's own file checks.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(name);
}

}  // namespace

class TestConfigFileWindow : public QObject {
    Q_OBJECT
    WindowFixture w;
    // init makes it anew and cleanup drops it, so files from one test never reach the next.
    std::unique_ptr<QTemporaryDir> folder;  // a fresh one for every test
    Tlcd& lcd() { return w.lcd(); }
    QTemporaryDir& dir() { return *folder; }

    // Sets the controls as a technician and a supply of this mains system
    // would leave them.
    void setUp(const ConfigSnapshot& c, int system)
    {
        // The supply is loaded before the controls are set, so the values set below are the ones
        // the final snapshot comparison sees.
        identify(c, system);
        for (auto [name, text] : {std::pair{"bst", c.bst},
                                  {"pgood", c.pgood},
                                  {"uab", c.uab},
                                  {"umin", c.umin},
                                  {"umax", c.umax}})
            Tlcd::setFieldText(w.field(name), QString::fromStdString(text));
        w.child<QComboBox>("fus")->setCurrentIndex(c.fusIndex);
        auto* prog = w.child<ProgCheckBox>("prog");
        // Tick has three states. Grey goes through setGrey, and the other two map to checked and
        // unchecked.
        if (c.prog == Tick::Grey)
            prog->setGrey();
        else
            prog->setCheckState(c.prog == Tick::Ticked ? Qt::Checked : Qt::Unchecked);
        w.child<TrackBar>("TrackBar1")->setValue(c.trackBar);
        for (int i = 0; i < kSignalBoxCount; ++i)
            lcd().signalBox(i)->setChecked(c.boxes[i]);
        // One flag sets both spg1 and spg4, matching the single spgEnabled field of the snapshot.
        w.box("spg1")->setEnabled(c.spgEnabled);
        w.box("spg4")->setEnabled(c.spgEnabled);
        // Every control must show what was set. A value the window refuses fails here, before any
        // file is involved.
        QCOMPARE(lcd().snapshot(), c);
    }

    // A supply that reports this configuration's line monitor, output and
    // mains system; none for the window's start (adjustable, 400 V).
    void identify(const ConfigSnapshot& c, int system)
    {
        // Nothing is loaded for the start state. A fixed output reports the given system, while an
        // adjustable output is always reported as 445. For example, the "500 V with line monitor"
        // row loads supplyFlags(true, 500), and the "adjustable" row loads supplyFlags(true, 445).
        if (c.lineMonitorPresent || c.outputFixed || system != 400)
            w.loadFrom(supplyFlags(c.lineMonitorPresent, c.outputFixed ? system : 445));
    }

private slots:
    void init()
    {
        // Every test starts with a valid empty folder and a started window.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        w.start();
    }
    void cleanup()
    {
        // The window is stopped before the folder and its files are removed.
        w.stop();
        folder.reset();
    }

    void savesTheExampleFile()
    {
        // Fields left at their defaults produce the zero groups of kExampleFile. pgood is typed
        // with a comma but saved with a point.
        ConfigSnapshot c;
        c.bst = "8760";
        c.pgood = "21,6";
        c.uab = "30";
        c.prog = Tick::Ticked;
        c.trackBar = 245;
        c.spgEnabled = false;
        setUp(c, 400);
        const QString path = dir().filePath("example.txt");
        lcd().saveFile(path);
        QCOMPARE(w.errors, QStringList{});
        QCOMPARE(readAll(path), kExampleFile);
    }

    void opensTheExampleFile()
    {
        const QString path = dir().filePath("example.txt");
        writeAll(path, kExampleFile);
        lcd().openFile(path);
        QCOMPARE(w.errors, QStringList{});
        QCOMPARE(w.field("bst")->text(), QStringLiteral("8760"));
        // pgood reads back with a point, while the output label below shows the set point with a
        // comma.
        QCOMPARE(w.field("pgood")->text(), QStringLiteral("21.6"));
        QCOMPARE(w.field("uab")->text(), QStringLiteral("30"));
        QCOMPARE(w.field("fehler4")->text(), QStringLiteral("config"));
        QCOMPARE(w.child<QLabel>("Label8")->text(),
                 QStringLiteral("Line Monitor nicht integriert"));
        auto* bar = w.child<TrackBar>("TrackBar1");
        QVERIFY(bar->isEnabled());
        QVERIFY(bar->sliderVisible());
        QCOMPARE(bar->value(), 245);
        QCOMPARE(w.child<QLabel>("Uout")->text(), QStringLiteral("24,5 Vdc"));
        QCOMPARE(w.child<QComboBox>("fus")->itemText(1), QStringLiteral("Fuse Mode"));
        // A successful open sets config_present, keeps the 400 V system and shows no warning
        // marks.
        QCOMPARE(lcd().runTimeView().config_present, 1);
        QCOMPARE(lcd().runTimeView().voltage_system, 400);
        QCOMPARE(w.shownMarks(), QStringList{});
    }

    void roundTrip_data()
    {
        QTest::addColumn<ConfigSnapshot>("config");
        QTest::addColumn<int>("system");
        // The rows build on one snapshot. The second row keeps the first row's ticked boxes and
        // adds two more. The third clears outputFixed but keeps the line monitor. The fourth
        // starts from a fresh snapshot.
        ConfigSnapshot c;
        c.bst = "5000";
        c.pgood = "20.4";
        c.uab = "20";
        c.prog = Tick::Ticked;
        c.boxes[signalBoxIndex("port2_byte2_40")] = true;
        c.boxes[signalBoxIndex("portx_01")] = true;
        QTest::newRow("factory-like, no line monitor") << c << 400;
        c.lineMonitorPresent = true;
        c.umin = "470";
        c.umax = "560";  // valid on a 500 V system, kept by the file
        c.boxes[signalBoxIndex("port1_byte1_08")] = true;
        c.boxes[signalBoxIndex("spg4")] = true;
        // A 500 V system is reported by fixed-output supplies, whose files
        // carry no set point.
        c.outputFixed = true;
        QTest::newRow("500 V with line monitor, umax 560") << c << 500;
        c.outputFixed = false;
        c.umin = "385";
        c.umax = "505";
        c.trackBar = 289;
        QTest::newRow("adjustable with line monitor, set point 28,9") << c << 445;
        c = ConfigSnapshot{};
        c.bst = "0";
        c.pgood = "25.0";
        c.fusIndex = 1;
        c.uab = "";  // second mode: sent and saved as 0
        c.prog = Tick::Unticked;
        c.outputFixed = true;
        c.spgEnabled = false;
        c.boxes.fill(true);
        // After fill(true), the two invert boxes are set back to false, since spgEnabled is false.
        c.boxes[kSpg1Index] = c.boxes[kSpg4Index] = false;  // disabled invert boxes are unticked
        QTest::newRow("fixed output, second mode, everything else ticked") << c << 400;
    }
    void roundTrip()
    {
        QFETCH(ConfigSnapshot, config);
        QFETCH(int, system);
        setUp(config, system);
        const QString path = dir().filePath("round.txt");
        lcd().saveFile(path);
        QCOMPARE(w.errors, QStringList{});

        // A fresh window, as after a new start of the program.
        w.start();
        identify(config, system);
        lcd().openFile(path);
        QCOMPARE(w.errors, QStringList{});
        QCOMPARE(lcd().runTimeView().config_present, 1);
        ConfigSnapshot expected = config;
        // An empty uab in the second mode is saved as 0, so it reads back as "0" and not as empty.
        if (expected.fusIndex == 1 && expected.uab.empty())
            expected.uab = "0";
        QCOMPARE(lcd().snapshot(), expected);
        // check_befor_senden sets input_error. A value of 0 shows that the restored fields pass
        // the same check as before sending.
        lcd().check_befor_senden();
        QCOMPARE(lcd().runTimeView().input_error, 0);
    }

    void rejectedFileResetsTheFields_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("uab");   // uab decoded before the fault stays
        QTest::addColumn<int>("trackBar");  // so does the track bar
        // The first two rows and the empty file fail before line two is decoded, so uab keeps the
        // "7" typed below and the track bar keeps 240. The other rows fail after uab "30" and the
        // bar value 245 were taken from line two.
        QTest::newRow("capital C")
            << QByteArray(kExampleFile).replace("config", "Config") << "7" << 240;
        QTest::newRow("marker one character off")
            << QByteArray(kExampleFile).replace("F256", "F257") << "7" << 240;
        QTest::newRow("wrong separator at 20")
            << QByteArray(kExampleFile).replace("030,0,000", "030,0;000") << "30" << 245;
        QTest::newRow("letter in bst")
            << QByteArray(kExampleFile).replace("008760", "12a456") << "30" << 245;
        QTest::newRow("limit out of range")
            << QByteArray(kExampleFile).replace("030,0,000,000", "030,1,300,430") << "30" << 245;
        QTest::newRow("byte separator")
            << QByteArray(kExampleFile).replace("000,000;", "000.000;") << "30" << 245;
        QTest::newRow("empty file") << QByteArray() << "7" << 240;
    }
    void rejectedFileResetsTheFields()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, uab);
        QFETCH(int, trackBar);
        // A 500 V supply with line monitor, loaded: its fields are filled,
        // none came from a file or the factory settings.
        w.loadFrom(kFixed500 | kLineMonitor);
        Tlcd::setFieldText(w.field("uab"), "7");
        w.box("port1_byte1_40")->setChecked(true);
        const QString path = dir().filePath("bad.txt");
        writeAll(path, file);

        lcd().openFile(path);

        // A rejected file is not an error box. It is reported in the red status label only.
        QCOMPARE(w.errors, QStringList{});
        auto* status = w.child<QLabel>("Label9");
        QVERIFY(!status->isHidden());
        QCOMPARE(status->text(), QStringLiteral("Datei fehlerhaft!"));
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(w.field("bst")->text(), QString());
        QCOMPARE(w.field("pgood")->text(), QString());
        // An index of -1 means no over-current item is selected, and uab is hidden with it.
        QCOMPARE(w.child<QComboBox>("fus")->currentIndex(), -1);
        QVERIFY(w.field("uab")->isHidden());
        QCOMPARE(w.field("uab")->text(), uab);
        QCOMPARE(w.child<TrackBar>("TrackBar1")->value(), trackBar);
        QCOMPARE(lcd().runTimeView().line_monitor_present, 0);
        QCOMPARE(lcd().runTimeView().voltage_system, 400);
        QCOMPARE(lcd().runTimeView().config_present, 0);
        QCOMPARE(w.shownMarks(), QStringList{});
        for (const char* limit : {"umin", "umax"}) {
            QCOMPARE(w.field(limit)->text(), QString());
            QVERIFY(w.field(limit)->isHidden());
        }
        for (int i = 0; i < kSignalBoxCount; ++i)
            QVERIFY(!lcd().signalBox(i)->isChecked());
        QVERIFY(!w.box("spg1")->isEnabled());
        QVERIFY(!w.box("spg4")->isEnabled());
        // The prog box is back in its partial, grey state, as before any file or factory setting.
        QCOMPARE(w.child<ProgCheckBox>("prog")->checkState(), Qt::PartiallyChecked);
    }

    // The language switch selects the first over-current item after a
    // rejected file; the time that item needs is shown with it.
    void languageSwitchAfterARejectedFileShowsTheTime()
    {
        const QString path = dir().filePath("bad.txt");
        writeAll(path, QByteArray(kExampleFile).replace("config", "Config"));
        lcd().openFile(path);
        QCOMPARE(w.child<QComboBox>("fus")->currentIndex(), -1);
        QVERIFY(w.field("uab")->isHidden());

        // The language switch selects item 0 and so shows uab and its time text, which were hidden
        // by the reset.
        lcd().englischClick();
        QCOMPARE(w.child<QComboBox>("fus")->currentIndex(), 0);
        QVERIFY(!w.field("uab")->isHidden());
        QVERIFY(!w.child<QLabel>("ueabzeit_text")->isHidden());
    }

    void unreadableFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.txt";
        QTest::newRow("directory") << ".";
    }
    void unreadableFileChangesNothing()
    {
        QFETCH(QString, name);
        // The snapshot is taken after the ZELKO button, and the open must leave that state
        // unchanged.
        QTest::mouseClick(w.child<QPushButton>("ZELKO"), Qt::LeftButton);
        const ConfigSnapshot before = lcd().snapshot();
        const QString fehler4 = w.field("fehler4")->text();
        lcd().openFile(dir().filePath(name));
        // Exactly one error message is reported. fehler4 is checked apart from the snapshot
        // because a successful open writes "config" into it.
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(!w.errors.first().isEmpty());
        QCOMPARE(lcd().snapshot(), before);
        QCOMPARE(w.field("fehler4")->text(), fehler4);
    }

    void saveIntoAFileAsFolderReportsTheError()
    {
        QTest::mouseClick(w.child<QPushButton>("ZELKO"), Qt::LeftButton);
        const QString plain = dir().filePath("plain");
        writeAll(plain, "not a folder");
        // The path goes through a regular file as if it were a folder. The save must report this
        // and leave that file's content as it was.
        lcd().saveFile(plain + "/config.txt");
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(!w.errors.first().isEmpty());
        QCOMPARE(readAll(plain), QByteArray("not a folder"));
    }

    // Saving through a symbolic link writes where it leads, also to a file
    // not there yet; a target that cannot be written is the error box, and
    // the link stays a link.
    void saveThroughALink_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("written");
        QTest::newRow("to a file not there yet") << "new.txt" << true;
        QTest::newRow("into a missing folder") << "missing/new.txt" << false;
    }
    void saveThroughALink()
    {
        QFETCH(QString, target);
        QFETCH(bool, written);
        QTest::mouseClick(w.child<QPushButton>("ZELKO"), Qt::LeftButton);
        const QString link = dir().filePath("config.txt");
        // QFile::link(target, link) makes config.txt point to the target. In the second row the
        // target's folder does not exist, so the link dangles.
        QVERIFY(QFile::link(dir().filePath(target), link));
        lcd().saveFile(link);
        QCOMPARE(w.errors.size(), written ? 0 : 1);
        // In both rows the link itself is neither replaced nor removed. Only its target is
        // written, or not.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFile::symLinkTarget(link), dir().filePath(target));
        QCOMPARE(QFileInfo::exists(dir().filePath(target)), written);
        if (written)
            QVERIFY(readAll(dir().filePath(target)).startsWith("config\r\n"));
    }

    void failedWriteLeavesTheOldFileWhole()
    {
        QTest::mouseClick(w.child<QPushButton>("ZELKO"), Qt::LeftButton);
        const QString path = dir().filePath("old.txt");
        writeAll(path, kExampleFile);
        {
            // Room for a few bytes only: the new content cannot be written.
            FileSizeLimit limit(16);
            lcd().saveFile(path);
        }
        // The reported text is the system message for EFBIG. The old file keeps its full content,
        // and no other file is left in the folder.
        QCOMPARE(w.errors, QStringList{QString::fromLocal8Bit(std::strerror(EFBIG))});
        QCOMPARE(readAll(path), kExampleFile);
        QCOMPARE(QDir(dir().path()).entryList(QDir::Files), QStringList{"old.txt"});
    }

    void saveRefusesInvalidFields()
    {
        // Only pgood is filled, and save must stop before any dialog. bst stays among the marked
        // fields.
        Tlcd::setFieldText(w.field("pgood"), "24");
        const QString path = dir().filePath("never.txt");
        bool dialogShown = false;
        // The watcher only records whether a dialog appears; the checks below require that none
        // does.
        const auto watcher = whenDialogOpens([&](QFileDialog* d) {
            dialogShown = true;
            d->reject();
        });
        lcd().save();
        QVERIFY(!dialogShown);
        auto* status = w.child<QLabel>("Label9");
        QVERIFY(!status->isHidden());
        QCOMPARE(status->text(), QStringLiteral("Bitte alle Felder korrekt ausfüllen"));
        QCOMPARE(lcd().runTimeView().input_error, 1);
        QVERIFY(w.shownMarks().contains("bst_warnung"));
        QVERIFY(!QFile::exists(path));
    }

    void saveDialogAddsTheSuffix()
    {
        QTest::mouseClick(w.child<QPushButton>("ZELKO"), Qt::LeftButton);
        // The status label is shown beforehand, so its being hidden afterwards shows that the save
        // cleared it.
        w.child<QLabel>("Label9")->show();
        QStringList filters;
        QString selectedFilter, suffix;
        const auto watcher = whenDialogOpens([&](QFileDialog* d) {
            filters = d->nameFilters();
            selectedFilter = d->selectedNameFilter();
            suffix = d->defaultSuffix();
            // The name is typed without a suffix. The dialog's default suffix makes the file
            // named.txt, which the last check reads.
            typeFileName(d, dir().filePath("named"));
            static_cast<QDialog*>(d)->accept();  // as the OK button does
        });
        lcd().save();
        QCOMPARE(filters, QStringList({"Text files (*.txt)", "All files (*.*)"}));
        QCOMPARE(selectedFilter, QStringLiteral("Text files (*.txt)"));
        QCOMPARE(suffix, QStringLiteral("txt"));
        QVERIFY(w.child<QLabel>("Label9")->isHidden());
        QCOMPARE(w.errors, QStringList{});
        QVERIFY(readAll(dir().filePath("named.txt")).startsWith("config\r\n"));
    }

    void cancellingTheDialogsChangesNothing()
    {
        QTest::mouseClick(w.child<QPushButton>("ZELKO"), Qt::LeftButton);
        const ConfigSnapshot before = lcd().snapshot();
        w.child<QLabel>("Label9")->show();
        // Reassigning the watcher drops the first timer, so the second one serves only the open
        // dialog.
        auto watcher = whenDialogOpens([](QFileDialog* d) { d->reject(); });
        lcd().save();
        QVERIFY(w.child<QLabel>("Label9")->isHidden());
        watcher = whenDialogOpens([](QFileDialog* d) { d->reject(); });
        lcd().open();
        QCOMPARE(lcd().snapshot(), before);
        // Neither cancelled dialog writes a file, reports an error or changes the controls.
        QCOMPARE(QDir(dir().path()).entryList(QDir::Files), QStringList{});
        QCOMPARE(w.errors, QStringList{});
    }

    void openDialogReadsTheChosenFile()
    {
        const QString path = dir().filePath("chosen.txt");
        writeAll(path, kExampleFile);
        bool existingOnly = false;
        const auto watcher = whenDialogOpens([&](QFileDialog* d) {
            // The open dialog must accept only existing files. The full path is typed, so
            // accepting reads the file written above.
            existingOnly = d->fileMode() == QFileDialog::ExistingFiles;
            typeFileName(d, path);
            static_cast<QDialog*>(d)->accept();  // as the OK button does
        });
        lcd().open();
        QVERIFY(existingOnly);
        QCOMPARE(w.field("bst")->text(), QStringLiteral("8760"));
    }
};

// QTEST_MAIN creates the QApplication that the window and its dialogs need.
QTEST_MAIN(TestConfigFileWindow)
#include "test_config_file_window.moc"
