// Send-time checks of pgood, umin and umax, and the input-voltage windows
// they use, at the edges of every window.
#include <QtTest>

#include "params/input_voltage_windows.h"
#include "params/send_checks.h"

using namespace ro400;

// Registers LimitVerdict as a meta-type so it can serve as a QTest column type.
Q_DECLARE_METATYPE(ro400::LimitVerdict)

class TestSendChecks : public QObject {
    Q_OBJECT
private slots:
    // pgoodTenths reads two digits of volts and, when present, one digit of tenths after any
    // single character, as "21x6" giving 216 shows. Fewer than two digits, or a non-digit in
    // either place, gives no value.
    void pgoodValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tenths");  // -1: no value
        QTest::newRow("two digits") << "24" << 240;
        QTest::newRow("trailing comma") << "24," << 240;
        QTest::newRow("point tenths") << "24.5" << 245;
        QTest::newRow("comma tenths") << "21,6" << 216;
        QTest::newRow("separator not read") << "21x6" << 216;
        QTest::newRow("one character") << "2" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("letter in volts") << "2a" << -1;
        QTest::newRow("letter in tenths") << "24,a" << -1;
    }
    void pgoodValue()
    {
        QFETCH(QString, text);
        QFETCH(int, tenths);
        const auto value = pgoodTenths(text.toStdString());
        // value_or(-1) folds a missing value into the column's -1.
        QCOMPARE(value.value_or(-1), tenths);
    }

    void pgoodAtSend_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // The accepted range is 18.0 to 25.0 V, both ends included, read the same way as
        // pgoodTenths. So "24," counts as 24.0, and "25,1", just above the top, is refused.
        QTest::newRow("18") << "18" << true;
        QTest::newRow("25") << "25" << true;
        QTest::newRow("24,") << "24," << true;
        QTest::newRow("24.5") << "24.5" << true;
        QTest::newRow("17,9") << "17,9" << false;
        QTest::newRow("25,1") << "25,1" << false;
        QTest::newRow("25,5") << "25,5" << false;
        // A text that pgoodTenths cannot read, such as one character or an empty field, is refused
        // rather than left unchecked.
        QTest::newRow("2") << "2" << false;
        QTest::newRow("empty") << "" << false;
    }
    void pgoodAtSend()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(pgoodAcceptedAtSend(text.toStdString()), accepted);
    }

    // Each system's windows are tested at both ends and just outside them. At 400 V: umin 340 to
    // 400, umax 400 to 480. At 500 V: umin 420 to 500, umax 500 to 580. At 445 V: umin 340 to 550,
    // umax 360 to 550.
    void limitsAtSend_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<bool>("upper");  // false: umin, true: umax
        QTest::addColumn<QString>("text");
        QTest::addColumn<LimitVerdict>("verdict");
        const auto ok = LimitVerdict::Accepted;
        const auto no = LimitVerdict::Refused;
        QTest::newRow("400 umin 339") << 400 << false << "339" << no;
        QTest::newRow("400 umin 340") << 400 << false << "340" << ok;
        QTest::newRow("400 umin 400") << 400 << false << "400" << ok;
        QTest::newRow("400 umin 401") << 400 << false << "401" << no;
        QTest::newRow("400 umin 99 two digits") << 400 << false << "99" << no;
        QTest::newRow("400 umin empty") << 400 << false << "" << no;
        QTest::newRow("400 umax 399") << 400 << true << "399" << no;
        QTest::newRow("400 umax 400") << 400 << true << "400" << ok;
        QTest::newRow("400 umax 480") << 400 << true << "480" << ok;
        QTest::newRow("400 umax 481") << 400 << true << "481" << no;
        QTest::newRow("500 umin 410") << 500 << false << "410" << no;
        QTest::newRow("500 umin 420") << 500 << false << "420" << ok;
        QTest::newRow("500 umin 500") << 500 << false << "500" << ok;
        QTest::newRow("500 umin 501") << 500 << false << "501" << no;
        QTest::newRow("500 umax 499") << 500 << true << "499" << no;
        QTest::newRow("500 umax 580") << 500 << true << "580" << ok;
        QTest::newRow("500 umax 581") << 500 << true << "581" << no;
        QTest::newRow("445 umin 339") << 445 << false << "339" << no;
        QTest::newRow("445 umin 340") << 445 << false << "340" << ok;
        QTest::newRow("445 umin 550") << 445 << false << "550" << ok;
        QTest::newRow("445 umin 551") << 445 << false << "551" << no;
        QTest::newRow("445 umax 359") << 445 << true << "359" << no;
        QTest::newRow("445 umax 360") << 445 << true << "360" << ok;
        QTest::newRow("445 umax 550") << 445 << true << "550" << ok;
        QTest::newRow("445 umax 551") << 445 << true << "551" << no;
        // A letter inside an otherwise in-window value makes it unreadable, so it is refused.
        QTest::newRow("445 umax letters") << 445 << true << "4a0" << no;
        // For systems outside the three, such as 230 or 0, the verdict is NotChecked whatever the
        // text, even letters or an empty field.
        QTest::newRow("other system not checked")
            << 230 << false << "abc" << LimitVerdict::NotChecked;
        QTest::newRow("no system not checked") << 0 << true << "" << LimitVerdict::NotChecked;
    }
    void limitsAtSend()
    {
        QFETCH(int, system);
        QFETCH(bool, upper);
        QFETCH(QString, text);
        QFETCH(LimitVerdict, verdict);
        const std::string t = text.toStdString();
        // upper picks umaxAtSend or uminAtSend; both take the same text and system.
        QCOMPARE(upper ? umaxAtSend(t, system) : uminAtSend(t, system), verdict);
    }

    // Of the values tried, only 400, 445 and 500 have windows. 0, 401 and -400 give none.
    void windowsOnlyForKnownSystems()
    {
        QVERIFY(inputVoltageWindows(400));
        QVERIFY(inputVoltageWindows(445));
        QVERIFY(inputVoltageWindows(500));
        QVERIFY(!inputVoltageWindows(0));
        QVERIFY(!inputVoltageWindows(401));
        QVERIFY(!inputVoltageWindows(-400));
    }
};

// No application object is created, so these checks run without an event loop.
QTEST_APPLESS_MAIN(TestSendChecks)
#include "test_send_checks.moc"
