// The set-point label: German decimal comma, tenths always shown.
#include <QtTest>

#include "params/output_voltage_text.h"

using namespace ro400;

// Checks outputVoltageText against table rows. Each position is in tenths of a volt, so 245 gives
// "24,5 Vdc": a comma separates the tenth.
class TestOutputVoltageText : public QObject {
    Q_OBJECT
private slots:
    void trackBarPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        // The rows cover both ends, 210 and 290. Whole volts such as 240 still show their tenth as
        // ",0".
        QTest::newRow("210") << 210 << "21,0 Vdc";
        QTest::newRow("240") << 240 << "24,0 Vdc";
        QTest::newRow("245") << 245 << "24,5 Vdc";
        QTest::newRow("289") << 289 << "28,9 Vdc";
        QTest::newRow("290") << 290 << "29,0 Vdc";
    }
    void trackBarPosition()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(outputVoltageText(position)), text);
    }

    // wholeVoltsText takes whole volts and prints no decimal part, so 24 gives "24 Vdc" and not
    // "24,0 Vdc".
    void wholeVoltsHaveNoDecimals()
    {
        QCOMPARE(QString::fromStdString(wholeVoltsText(24)), QString("24 Vdc"));
    }
};

QTEST_APPLESS_MAIN(TestOutputVoltageText)
#include "test_output_voltage_text.moc"
