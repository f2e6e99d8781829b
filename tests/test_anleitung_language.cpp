// The instructions window follows the language switch through its own timer:
// texts after the first tick, a switch while hidden, a switch while an
// explanation is shown, the over-current selection across a rebuild.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "instructions/anleitung.h"
#include "model/selected_language.h"
#include "tests/test_data.h"

using namespace ro400;
using namespace ro400::testing;

namespace {

// The nine labels of the explanation area, with the heading first and then z1 to z8. areaTexts
// reads them in this order, so its result compares element by element with kGermanResting and
// kEnglishResting.
const char* const kAreaNames[] = {"ueberschrift", "z1", "z2", "z3", "z4", "z5", "z6", "z7", "z8"};

// The program's language, which the windows under test follow.
SelectedLanguage uiLanguage;

// What the main window's language switch does.
void switchLanguage(bool english) { uiLanguage.switchTo(english); }

// Looks a QLabel child up by object name and returns its text. Callers must pass the name of a
// label that the window has.
QString text(const Tanleitung& w, const char* label) { return w.findChild<QLabel*>(label)->text(); }

// Collects the nine area texts in kAreaNames order, so a whole area can be checked with one
// QCOMPARE against a resting list or an earlier capture.
QStringList areaTexts(const Tanleitung& w)
{
    QStringList texts;
    for (const char* name : kAreaNames)
        texts << text(w, name);
    return texts;
}

// Returns every item text of the combo, index 0 first. It is compared as a list, or joined with
// '|' into one string by shown.
QStringList items(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// The value of one language-dependent property of the window or a control.
QString shown(const Tanleitung& w, const QString& control, const QString& property)
{
    // The special name "anleitung" stands for the window itself. Its only checked value is the
    // title, so the property column is ignored for it.
    if (control == "anleitung")
        return w.windowTitle();
    QObject* object = w.findChild<QObject*>(control);
    // A missing control gives the text "<missing>" instead of failing at once. QTRY_COMPARE then
    // keeps polling and, on timeout, reports this marker against the expected text.
    if (!object)
        return "<missing>";
    // "items" is not a Qt property: it means the combo's whole item list as one string, for
    // example "Konstantstrom|Fuse Mode".
    if (property == "items")
        return items(qobject_cast<QComboBox*>(object)).join('|');
    // Any other name is read through Qt's property system, for example "text" or "toolTip", and
    // turned into a string.
    return object->property(property.toLatin1()).toString();
}

// The German area while no explanation is active: the heading, two instruction lines and six empty
// lines.
const QStringList kGermanResting{
    "Anleitung",
    "Für Erläuterungen der Bedienung dieser Software klicken Sie bitte mit der linken",
    "Maustaste auf das jeweilige Feld",
    "",
    "",
    "",
    "",
    "",
    ""};
// The English resting area has only one instruction line. Its trailing space is part of the
// expected text.
const QStringList kEnglishResting{
    "For instructions",
    "Please click on the respective area for explanation with the left mouse button. ",
    "",
    "",
    "",
    "",
    "",
    "",
    ""};

}  // namespace

class TestAnleitungLanguage : public QObject {
    Q_OBJECT

private slots:
    // uiLanguage is shared by all test functions. Resetting it before each one makes every test
    // start in German, whatever the previous test switched to.
    void init() { switchLanguage(false); }

    void textsAfterTheFirstTick_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        // Rows from tests/data/instructions_texts.tsv.
        for (const QStringList& record : tabSeparatedRecords("instructions_texts.tsv")) {
            // Every record needs exactly four tab-separated fields: control, property, German
            // value and English value.
            QCOMPARE(record.size(), 4);
            QTest::addRow("%s %s", qPrintable(record[0]), qPrintable(record[1]))
                << record[0] << record[1] << record[2] << record[3];
        }
    }

    // The window is created hidden; its timer alone brings the texts.
    void textsAfterTheFirstTick()
    {
        QFETCH(QString, control);
        QFETCH(QString, property);
        QFETCH(QString, german);
        QFETCH(QString, english);
        // Each row checks both languages. A fresh window is built after each switch, so the texts
        // come from its first tick and not from a switch it has seen.
        for (const bool english_ : {false, true}) {
            switchLanguage(english_);
            Tanleitung w(uiLanguage);
            // QTRY_COMPARE runs the event loop while it polls, which lets the window's own timer
            // fire. Nothing calls Timer1Timer here.
            QTRY_COMPARE(shown(w, control, property), english_ ? english : german);
            QVERIFY(!w.isVisible());
        }
    }

    void onlySixFieldsHaveHints()
    {
        Tanleitung w(uiLanguage);
        // One direct tick applies the texts, including tool tips, without waiting for the timer.
        w.Timer1Timer();
        QStringList withHint;
        for (QWidget* child : w.findChildren<QWidget*>())
            if (!child->toolTip().isEmpty())
                withHint << child->objectName();
        // Sorting makes the comparison independent of the order in which findChildren returns the
        // children.
        withHint.sort();
        QCOMPARE(withHint, (QStringList{"TrackBar1", "bst", "pgood", "uab_a", "umax", "umin"}));
    }

    void switchWhileHiddenThenShow()
    {
        Tanleitung w(uiLanguage);
        w.Timer1Timer();
        // Key_Down moves the combo from item 0 to item 1 before the language changes.
        QTest::keyClick(w.findChild<QComboBox*>("fus_a"), Qt::Key_Down);  // the user picks item 1
        switchLanguage(true);
        w.Timer1Timer();
        // While hidden, languageCurrent stays 0, so the window keeps following the switch. Only
        // after show() does a tick set it to 1.
        QCOMPARE(std::uint8_t(w.instructions().languageCurrent()), std::uint8_t(0));  // hidden: keeps following

        w.show();
        QTRY_COMPARE(std::uint8_t(w.instructions().languageCurrent()), std::uint8_t(1));

        QCOMPARE(w.windowTitle(), QString("Instructions"));
        QCOMPARE(areaTexts(w), kEnglishResting);
        // The item picked before the switch survives the rebuild in English: index 1 is now "Fuse
        // mode".
        QCOMPARE(w.findChild<QComboBox*>("fus_a")->currentText(), QString("Fuse mode"));
    }

    void explanationSurvivesTicks()
    {
        Tanleitung w(uiLanguage);
        w.show();
        // The shown window must first reach languageCurrent 1, so the click below is treated as an
        // explanation request in a settled window.
        QTRY_COMPARE(std::uint8_t(w.instructions().languageCurrent()), std::uint8_t(1));
        QTest::mouseClick(w.findChild<QLineEdit*>("bst"), Qt::LeftButton);
        const QStringList explanation = areaTexts(w);
        QCOMPARE(explanation.first(), QString("Betriebsstundensignalgeber"));

        // Counts timeouts of the window's own timer. Waiting for at least three ticks shows that a
        // tick does not overwrite a shown explanation.
        QSignalSpy ticks(w.findChild<QTimer*>("Timer1"), &QTimer::timeout);
        QTRY_VERIFY(ticks.count() >= 3);

        QCOMPARE(areaTexts(w), explanation);
    }

    void switchWhileExplainingReturnsToRestingText()
    {
        Tanleitung w(uiLanguage);
        w.show();
        QTRY_COMPARE(std::uint8_t(w.instructions().languageCurrent()), std::uint8_t(1));
        QTest::mouseClick(w.findChild<QLineEdit*>("umin"), Qt::LeftButton);
        QCOMPARE(text(w, "ueberschrift"), QString("Minimale Netzspannung"));

        switchLanguage(true);
        // A switch while an explanation is shown brings back the resting text in the new language;
        // it does not translate the explanation.
        QTRY_COMPARE(areaTexts(w), kEnglishResting);
        QCOMPARE(w.windowTitle(), QString("Instructions"));
        QCOMPARE(text(w, "bst_a"), QString("Maintenance interval [hrs]"));
        QTRY_COMPARE(std::uint8_t(w.instructions().languageCurrent()), std::uint8_t(1));

        QTest::mouseClick(w.findChild<QLineEdit*>("umin"), Qt::LeftButton);
        // After the switch, the same click explains in English.
        QCOMPARE(text(w, "ueberschrift"), QString("Minimum input voltage threshold [V]"));
    }

    void rebuildKeepsTheSelection_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("constant current") << 0 << 0;
        QTest::newRow("second item") << 1 << 1;
        // With no selection (-1) before the rebuild, item 0 is selected afterwards.
        QTest::newRow("nothing selected") << -1 << 0;
    }

    void rebuildKeepsTheSelection()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        Tanleitung w(uiLanguage);
        w.Timer1Timer();
        auto* fus = w.findChild<QComboBox*>("fus_a");
        fus->setCurrentIndex(before);

        switchLanguage(true);
        w.Timer1Timer();

        QCOMPARE(items(fus), (QStringList{"Constant current", "Fuse mode"}));
        QCOMPARE(fus->currentIndex(), after);
        // The rebuild is no user action: the area keeps the resting text.
        QCOMPARE(areaTexts(w), kEnglishResting);
    }

    void hiddenWindowSwitchedTwiceShowsTheLastLanguage()
    {
        Tanleitung w(uiLanguage);
        // The first tick sets the German title even though the window was never shown.
        QTRY_COMPARE(w.windowTitle(), QString("Anleitung"));
        switchLanguage(true);
        QTRY_COMPARE(w.windowTitle(), QString("Instructions"));  // follows while hidden
        // The switch back happens before showing, so the window must end with the last language,
        // not the first switch it saw.
        switchLanguage(false);

        w.show();
        QTRY_COMPARE(std::uint8_t(w.instructions().languageCurrent()), std::uint8_t(1));

        QCOMPARE(w.windowTitle(), QString("Anleitung"));
        QCOMPARE(areaTexts(w), kGermanResting);
        QCOMPARE(text(w, "f1_a"), QString("Betriebsstundensignalgeber"));
        // The German item list writes "Fuse Mode" with a capital M, unlike the English "Fuse
        // mode".
        QCOMPARE(items(w.findChild<QComboBox*>("fus_a")),
                 (QStringList{"Konstantstrom", "Fuse Mode"}));
    }
};

QTEST_MAIN(TestAnleitungLanguage)
#include "test_anleitung_language.moc"
