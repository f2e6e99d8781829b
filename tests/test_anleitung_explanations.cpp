// Every explained element of the instructions window, driven the way a user
// reaches it (mouse, keyboard), in both languages: the text area must show
// exactly that element's heading and eight lines.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "instructions/anleitung.h"
#include "model/selected_language.h"
#include "tests/test_data.h"

using namespace ro400;
using namespace ro400::testing;

namespace {

enum Interaction {
    Press,
    PressText,
    Click,
    KeyboardFocus,
    KeyDown,
    Type,
    KeyRight
};
// Unusual: a flag value other than 0 and 1, which must select German.
enum Language {
    German = 0,
    English = 1,
    Unusual = 2
};

const char* const kAreaNames[] = {"ueberschrift", "z1", "z2", "z3", "z4", "z5", "z6", "z7", "z8"};

QStringList areaTexts(const Tanleitung& w)
{
    QStringList texts;
    for (const char* name : kAreaNames)
        texts << w.findChild<QLabel*>(name)->text();
    return texts;
}

// Puts a leftover of an "earlier explanation" into every line, so that a line
// an explanation does not list has to be cleared to pass.
void fillArea(Tanleitung& w)
{
    for (const char* name : kAreaNames)
        w.findChild<QLabel*>(name)->setText("earlier");
}

void interact(QWidget* target, Interaction how)
{
    switch (how) {
    case Press:
        QTest::mousePress(target, Qt::LeftButton);
        QTest::mouseRelease(target, Qt::LeftButton);
        if (auto* combo = qobject_cast<QComboBox*>(target))
            combo->hidePopup();
        break;
    case PressText:  // into the text part of an editable combo
        QTest::mouseClick(qobject_cast<QComboBox*>(target)->lineEdit(), Qt::LeftButton);
        break;
    case Click:  // on the tick square or the middle of a button
        QTest::mouseClick(target, Qt::LeftButton, {},
                          qobject_cast<QCheckBox*>(target) ? QPoint(7, target->height() / 2)
                                                           : target->rect().center());
        break;
    case KeyboardFocus: {
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(target, &focus);
        break;
    }
    case KeyDown: QTest::keyClick(target, Qt::Key_Down); break;
    case Type: {
        QLineEdit* edit = qobject_cast<QComboBox*>(target)->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, "7");
        break;
    }
    case KeyRight: QTest::keyClick(target, Qt::Key_Right); break;
    }
}

// The program's language, which the windows under test follow.
SelectedLanguage uiLanguage;

// A shown window that has taken over the language, so ticks leave it alone.
void prepare(Tanleitung& w, Language language)
{
    uiLanguage.switchTo(language == English);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.Timer1Timer();
    QCOMPARE(std::uint8_t(w.instructions().languageCurrent()), std::uint8_t(1));
}

}  // namespace

Q_DECLARE_METATYPE(Interaction)
Q_DECLARE_METATYPE(Language)

class TestAnleitungExplanations : public QObject {
    Q_OBJECT

private slots:
    // Rows from tests/data/explanations.txt: a header line (control, the
    // ways of reaching it, language), nine lines of text, a closing "----".
    void elementShowsItsExplanation_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Interaction>("how");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("texts");  // heading, then z1..z8
        static const QMap<QString, Interaction> kInteractions{
            {"press", Press},       {"press text", PressText},
            {"click", Click},       {"keyboard focus", KeyboardFocus},
            {"key down", KeyDown},  {"type", Type},
            {"key right", KeyRight}};
        static const QMap<QString, Language> kLanguages{
            {"de", German}, {"en", English}, {"flag 2", Unusual}};

        const QStringList lines = dataFileLines("explanations.txt");
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].isEmpty() || lines[i].startsWith('#'))
                continue;
            const QStringList header = lines[i].split('\t');
            QVERIFY2(header.size() == 3 && i + 10 < lines.size() && lines[i + 10] == "----",
                     qPrintable("explanations.txt line " + QString::number(i + 1)));
            QVERIFY(kLanguages.contains(header[2]));
            const QStringList texts = lines.mid(i + 1, 9);
            for (const QString& how : header[1].split(',')) {
                QVERIFY2(kInteractions.contains(how), qPrintable(how));
                QTest::addRow("%s %s %s", qPrintable(header[0]), qPrintable(how),
                              qPrintable(header[2]))
                    << header[0] << kInteractions[how] << kLanguages[header[2]] << texts;
            }
            i += 10;
        }
    }

    void elementShowsItsExplanation()
    {
        QFETCH(QString, control);
        QFETCH(Interaction, how);
        QFETCH(Language, language);
        QFETCH(QStringList, texts);

        Tanleitung w(uiLanguage);
        prepare(w, language);
        auto* target = w.findChild<QWidget*>(control);
        QVERIFY(target);
        fillArea(w);

        interact(target, how);

        QCOMPARE(areaTexts(w), texts);
        QCOMPARE(uiLanguage.english(), language == English);  // read, never written
    }

    void slidingKeepsTheSampleVoltage()
    {
        Tanleitung w(uiLanguage);
        prepare(w, German);
        auto* slider = w.findChild<QSlider*>("TrackBar1");
        QTest::keyClick(slider, Qt::Key_PageUp);
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), 251);
        QCOMPARE(w.findChild<QLabel*>("Uout")->text(), QString("25,5 Vdc"));
    }

    void unexplainedElementLeavesTheText_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name :
             {"Uout", "StaticText1", "StaticText2", "f1_a", "bst_a", "ueab_a", "hinweis", "Image1",
              "ueberschrift", "z1", "Label8", "CheckBox1", "CheckBox4"})
            QTest::newRow(name) << QString(name);
    }

    void unexplainedElementLeavesTheText()
    {
        QFETCH(QString, control);
        Tanleitung w(uiLanguage);
        prepare(w, English);
        const QStringList resting = areaTexts(w);
        auto* target = w.findChild<QWidget*>(control);
        QVERIFY(target);

        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, target->height() / 2));

        QCOMPARE(areaTexts(w), resting);
    }
};

QTEST_MAIN(TestAnleitungExplanations)
#include "test_anleitung_explanations.moc"
