// Factory configuration by mains system; it must pass every check it meets.
#include <QtTest>

#include "params/factory_settings.h"
#include "params/field_filters.h"
#include "params/send_checks.h"

using namespace ro400;

class TestFactorySettings : public QObject {
    Q_OBJECT
private slots:
    // The rows fix the limits for each system: 400 and 445 both give 370 and 430, 500 gives 470
    // and 530, and 0 falls back to the 400 values.
    void limitsByMainsSystem_data()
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
        QTest::newRow("unknown takes 400") << 0 << "370"
                                           << "430";
    }
    void limitsByMainsSystem()
    {
        QFETCH(int, system);
        QFETCH(QString, umin);
        QFETCH(QString, umax);
        const FactorySettings f = factorySettings(system, ",");
        QCOMPARE(QString::fromStdString(f.umin), umin);
        QCOMPARE(QString::fromStdString(f.umax), umax);
        // Every other value is the same for every system.
        QCOMPARE(f.bst, std::string("5000"));
        QCOMPARE(f.uab, std::string("20"));
        QCOMPARE(f.fusIndex, 0);
        QVERIFY(f.prog);
        QCOMPARE(f.trackBar, 240);
        QVERIFY(f.spgEnabled);
        // The send checks need a known system, so the unknown row only checks the fallback values.
        if (system != 0) {
            QCOMPARE(uminAtSend(f.umin, system), LimitVerdict::Accepted);
            QCOMPARE(umaxAtSend(f.umax, system), LimitVerdict::Accepted);
        }
    }

    // Exactly two signal boxes, chosen by name, are ticked; each other box must be unticked.
    void onlyTwoBoxesTicked()
    {
        const FactorySettings f = factorySettings(400, ",");
        for (int i = 0; i < kSignalBoxCount; ++i) {
            const bool expected =
                kSignalBoxes[i].name == "port2_byte2_40" || kSignalBoxes[i].name == "portx_01";
            QCOMPARE(f.boxes[i], expected);
        }
    }

    // pgood is made of 20, the separator and 4. A comma is kept, and any other separator gives a
    // point, so the Arabic separator gives 20.4.
    void pgoodFollowsSystemSeparator_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("pgood");
        QTest::newRow("comma") << ","
                               << "20,4";
        QTest::newRow("point") << "."
                               << "20.4";
        QTest::newRow("arabic separator falls back to point") << "٫"
                                                              << "20.4";
    }
    void pgoodFollowsSystemSeparator()
    {
        QFETCH(QString, separator);
        QFETCH(QString, pgood);
        const FactorySettings f = factorySettings(400, separator.toStdString());
        QCOMPARE(QString::fromStdString(f.pgood), pgood);
        // The factory pgood must pass the typing filter without showing its mark, and it must pass
        // the send check.
        QCOMPARE(pgoodFilter(f.pgood).action, FilterAction::HideMark);
        QVERIFY(pgoodAcceptedAtSend(f.pgood));
    }
};

// QTEST_APPLESS_MAIN creates no application object, because these tests call plain functions only.
QTEST_APPLESS_MAIN(TestFactorySettings)
#include "test_factory_settings.moc"
