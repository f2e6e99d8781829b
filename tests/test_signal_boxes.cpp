/*
 * Checks how the signal boxes map to signal bytes. The conversion is tested both ways: ticks to
 * bytes with signalBytesFromTicks, and bytes to ticks with ticksFromSignalBytes. Box names are
 * looked up by index through signalBoxIndex over kSignalBoxes, which holds kSignalBoxCount
 * entries.
 */
#include <QtTest>

#include "params/signal_boxes.h"

using namespace ro400;

class TestSignalBoxes : public QObject {
    Q_OBJECT
private slots:
    void allTickedGivesFullBytes()
    {
        SignalTicks all;
        all.fill(true);
        const SignalBytes bytes = signalBytesFromTicks(all);
        QCOMPARE(bytes[Port1Byte1], 0xFF);
        QCOMPARE(bytes[Port1Byte2], 0xFF);
        QCOMPARE(bytes[Port4Byte1], 0xFF);
        QCOMPARE(bytes[Port4Byte2], 0xFF);
        // With every box ticked, the common byte comes out as 0x9F and not 0xFF, so no box sets
        // bits 0x20 and 0x40 of that byte.
        QCOMPARE(bytes[CommonByte], 0x9F);
    }

    void anyBitOfAGroupTicksTheBox()
    {
        // 0x02 lies in the 0x07 group of port1_byte1_01 only.
        const SignalTicks ticks = ticksFromSignalBytes({0x02, 0, 0, 0, 0});
        // Every box other than the one holding bit 0x02 must stay unticked, so one bit ticks
        // exactly one box.
        for (int i = 0; i < kSignalBoxCount; ++i)
            QCOMPARE(ticks[i], kSignalBoxes[i].name == "port1_byte1_01");
    }

    void namesAreUniqueAndFound()
    {
        for (int i = 0; i < kSignalBoxCount; ++i)
            QCOMPARE(signalBoxIndex(kSignalBoxes[i].name), i);
        QCOMPARE(signalBoxIndex("spg1"), kSpg1Index);
        QCOMPARE(signalBoxIndex("spg4"), kSpg4Index);
        // A name that is not in the table gives -1.
        QCOMPARE(signalBoxIndex("CheckBox1"), -1);
    }
};

QTEST_APPLESS_MAIN(TestSignalBoxes)
#include "test_signal_boxes.moc"
