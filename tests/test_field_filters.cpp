// Edit-time filters of bst, uab, umin, umax (digits) and pgood (pattern),
// single texts and whole typed sequences.
#include <QtTest>

#include <string>

#include "params/field_filters.h"

using namespace ro400;

Q_DECLARE_METATYPE(ro400::FilterAction)

namespace {

// A field as the window holds it: the filter runs on every change, and a
// filter that empties the field runs once more on the empty text.
struct Field {
    // The current contents, which the filters judge after each change.
    std::string text;
    // Set and cleared only by verdicts; None leaves it as it was.
    bool mark = false;
    // Sticky: once a verdict sets it, later changes never clear it, so it reflects every step of a
    // typed sequence.
    bool inputError = false;
    // Selects pgoodFilter instead of digitFilter; maxLength is passed only to digitFilter.
    bool pgood = false;
    std::size_t maxLength = 6;

    // The recursion through change("") on EmptyAndShowMark ends because the guard at the top
    // returns as soon as the text is already empty.
    void change(std::string next)
    {
        // Without this guard, an empty text refused again would recurse forever, and deleting on
        // an empty field would rerun the filter.
        if (next == text)
            return;
        text = std::move(next);
        const FilterVerdict v = pgood ? pgoodFilter(text) : digitFilter(text, maxLength);
        // Combined with OR so an error from any step, including the run on the emptied text, stays
        // set.
        inputError = inputError || v.setsInputError;
        switch (v.action) {
        case FilterAction::None: break;
        case FilterAction::HideMark: mark = false; break;
        case FilterAction::ShowMark: mark = true; break;
        case FilterAction::EmptyAndShowMark:
            // The empty text is filtered first and the mark is set afterwards, so the mark wins
            // over that run's verdict. Its input error still counts: for pgood "2," the run on ""
            // gives ShowMark and sets the error, which ends as text "", mark and error both true.
            change("");
            mark = true;
            break;
        }
    }
    // Each character typed at the end; '\b' deletes the last character.
    void type(const std::string& keys)
    {
        // A '\b' on an empty text yields the empty text again, which change ignores.
        for (char k : keys)
            change(k == '\b' ? text.substr(0, text.empty() ? 0 : text.size() - 1) : text + k);
    }
};

}  // namespace

class TestFieldFilters : public QObject {
    Q_OBJECT
private slots:
    void digitFilterVerdict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<FilterAction>("action");
        // None on empty keeps whatever mark the field had: "12\b\b" passes through HideMark on
        // "1", so it ends with the mark hidden.
        QTest::newRow("empty leaves the mark") << "" << 6 << FilterAction::None;
        QTest::newRow("one digit") << "7" << 6 << FilterAction::HideMark;
        QTest::newRow("six zeros") << "000000" << 6 << FilterAction::HideMark;
        QTest::newRow("letter last") << "12a" << 6 << FilterAction::EmptyAndShowMark;
        QTest::newRow("letter first") << "a" << 3 << FilterAction::EmptyAndShowMark;
        QTest::newRow("sign") << "-5" << 3 << FilterAction::EmptyAndShowMark;
        QTest::newRow("blank") << "1 2" << 3 << FilterAction::EmptyAndShowMark;
        QTest::newRow("umlaut is one character") << "12ä" << 3 << FilterAction::EmptyAndShowMark;
        // Text longer than maxLength gets None, so neither the mark nor the text changes.
        QTest::newRow("longer than the field") << "1234" << 3 << FilterAction::None;
    }
    void digitFilterVerdict()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(FilterAction, action);
        const FilterVerdict v =
            digitFilter(text.toStdString(), static_cast<std::size_t>(maxLength));
        QCOMPARE(v.action, action);
        // The digit filter sets no input error on any of these rows.
        QVERIFY(!v.setsInputError);
    }

    void pgoodFilterVerdict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<FilterAction>("action");
        QTest::addColumn<bool>("inputError");
        // Only the empty text and the lone letter set the input error here.
        QTest::newRow("empty") << "" << FilterAction::ShowMark << true;
        QTest::newRow("one digit") << "2" << FilterAction::HideMark << false;
        QTest::newRow("one letter") << "x" << FilterAction::EmptyAndShowMark << true;
        QTest::newRow("two digits") << "24" << FilterAction::HideMark << false;
        // A comma after a single digit is refused, though after two digits it is accepted.
        QTest::newRow("digit comma") << "2," << FilterAction::EmptyAndShowMark << false;
        QTest::newRow("trailing comma") << "24," << FilterAction::HideMark << false;
        QTest::newRow("trailing point") << "24." << FilterAction::HideMark << false;
        QTest::newRow("third a digit") << "245" << FilterAction::EmptyAndShowMark << false;
        QTest::newRow("comma tenths") << "24,5" << FilterAction::HideMark << false;
        QTest::newRow("point tenths") << "24.5" << FilterAction::HideMark << false;
        QTest::newRow("letter tenths") << "24,x" << FilterAction::EmptyAndShowMark << false;
        QTest::newRow("other separator") << "24;5" << FilterAction::EmptyAndShowMark << false;
        // Five characters go unjudged, as in the row name.
        QTest::newRow("five characters untested") << "24,55" << FilterAction::None << false;
    }
    void pgoodFilterVerdict()
    {
        QFETCH(QString, text);
        QFETCH(FilterAction, action);
        QFETCH(bool, inputError);
        const FilterVerdict v = pgoodFilter(text.toStdString());
        QCOMPARE(v.action, action);
        QCOMPARE(v.setsInputError, inputError);
    }

    void typedSequence_data()
    {
        QTest::addColumn<bool>("pgood");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("inputError");
        QTest::newRow("bst 12a") << false << 6 << "12a"
                                 << "" << true << false;
        // "12a" is emptied with the mark shown, then "5" gives HideMark, leaving text "5" and the
        // mark hidden.
        QTest::newRow("bst 12a then 5") << false << 6 << "12a5"
                                        << "5" << false << false;
        QTest::newRow("bst delete all keeps hidden mark") << false << 6 << "12\b\b"
                                                          << "" << false << false;
        // After "1x" is emptied, the '\b' meets an empty text and changes nothing, so the mark
        // stays shown.
        QTest::newRow("bst delete after refusal keeps mark") << false << 6 << "1x\b"
                                                             << "" << true << false;
        QTest::newRow("uab 1a") << false << 3 << "1a"
                                << "" << true << false;
        // The refusal at "2," leaves the input error set through the run on "", and the later "5"
        // clears the mark but not the error.
        QTest::newRow("pgood 2,5") << true << 4 << "2,5"
                                   << "5" << false << true;
        QTest::newRow("pgood 2, stops at comma") << true << 4 << "2,"
                                                 << "" << true << true;
        QTest::newRow("pgood 24,5") << true << 4 << "24,5"
                                    << "24,5" << false << false;
        // Deleting back to "" runs pgoodFilter on the empty text, which shows the mark and sets
        // the input error.
        QTest::newRow("pgood deleting") << true << 4 << "24\b\b"
                                        << "" << true << true;
    }
    void typedSequence()
    {
        QFETCH(bool, pgood);
        QFETCH(int, maxLength);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(bool, mark);
        QFETCH(bool, inputError);
        // A fresh Field for each row, so the mark and the sticky input error start false.
        Field field;
        field.pgood = pgood;
        field.maxLength = static_cast<std::size_t>(maxLength);
        field.type(keys.toStdString());
        QCOMPARE(QString::fromStdString(field.text), text);
        QCOMPARE(field.mark, mark);
        QCOMPARE(field.inputError, inputError);
    }
};

QTEST_APPLESS_MAIN(TestFieldFilters)
#include "test_field_filters.moc"
