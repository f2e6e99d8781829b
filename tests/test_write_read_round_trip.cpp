// A configuration written into the simulated supply with the write message
// comes back unchanged through the supply's read-out and the read-out
// decoder, for every kind of supply: with and without line monitor, fixed
// 400 V and 500 V and adjustable (445) supplies, and every read-out tail.

#include <QtTest>

#include "tests/snapshot_builder.h"

#include "device/identification.h"
#include "device/readout.h"
#include "device/write_message.h"
#include "sim/simulated_supply.h"

using namespace ro400;

// Registering both types lets QTest::addColumn and QFETCH carry them as whole values in the data
// table.
Q_DECLARE_METATYPE(ro400::ConfigSnapshot)
Q_DECLARE_METATYPE(ro400::sim::SupplyModel)

namespace {

using namespace ro400::sim;

// Builds a supply from its identification flags plus three switches. outputVoltage decides whether
// the read-out carries a set value, and invert decides whether the invert boxes spg1 and spg4 are
// kept.
SupplyModel model(std::uint8_t flags, bool outputVoltage, bool secondVersion, bool invert)
{
    SupplyModel m;
    m.flags = flags;
    m.outputVoltageBytes = outputVoltage;
    m.secondVersion = secondVersion;
    m.invertAvailable = invert;
    return m;
}

// A shorter name for snapshotOf, so each row reads as one call.
constexpr auto config = &snapshotOf;

// Gives every signal box name in kSignalBoxes order. It converts with data and size, so a name
// needs no terminating null.
QStringList allBoxes()
{
    QStringList names;
    for (const SignalBox& box : kSignalBoxes)
        names << QString::fromUtf8(box.name.data(), qsizetype(box.name.size()));
    return names;
}

// Gives the names of the ticked boxes in kSignalBoxes order, not in the order they were sent. That
// is why the form 4 row sends {"spg1", "port1_byte2_10"} and expects {"port1_byte2_10", "spg1"}
// back.
QStringList tickedNames(const SignalTicks& ticks)
{
    QStringList names;
    for (int i = 0; i < kSignalBoxCount; ++i)
        if (ticks[i])
            names << QString::fromUtf8(kSignalBoxes[i].name.data(),
                                       qsizetype(kSignalBoxes[i].name.size()));
    return names;
}

constexpr std::uint8_t LM = kFlagLineMonitor;
constexpr std::uint8_t ADJ = kFlagAdjustable;
constexpr std::uint8_t V500 = kFlag500V;
constexpr std::uint8_t REP = kFlagSystemReported;
constexpr std::uint8_t A10 = kFlag10A;
// The 40 A rating sets both current flags together.
constexpr std::uint8_t A40 = kFlag10A | kFlag20A;

}  // namespace

class TestWriteReadRoundTrip : public QObject {
    Q_OBJECT
private slots:
    // Each row holds a supply, the snapshot written to it, and what the decoder must show. Across
    // all rows, a fourth snapshot argument of 0 reads back constantCurrent true and 1 reads back
    // false. Tick::Ticked reads back prog true, while Unticked and Grey read back false. The
    // decoder also normalises numbers: leading zeros drop ("000007" gives "7"), an empty uab gives
    // "0", and pgood "20,4" gives 204, "22," gives 220, "24.5" gives 245 and "18" gives 180.
    void configurationComesBack_data()
    {
        QTest::addColumn<SupplyModel>("supply");
        QTest::addColumn<ConfigSnapshot>("sent");
        // What the decoded read-out must show.
        QTest::addColumn<int>("voltageSystem");
        QTest::addColumn<QString>("bst");
        QTest::addColumn<QString>("uab");
        QTest::addColumn<int>("pgoodTenths");
        QTest::addColumn<bool>("constantCurrent");
        QTest::addColumn<bool>("prog");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("umin");  // empty: no limits in the read-out
        QTest::addColumn<QString>("umax");
        QTest::addColumn<int>("outputTenths");  // 0: no set value in the read-out

        const QStringList factoryBoxes{"portx_01", "port2_byte2_40"};
        // With invert unavailable, spg1 and spg4 are expected clear even when every box was sent.
        QStringList allButInvert = allBoxes();
        allButInvert.removeAll("spg1");
        allButInvert.removeAll("spg4");

        QTest::newRow("factory settings, 400 V, line monitor, form 1")
            << model(LM | A10 | REP, false, false, false)
            << config("5000", "20,4", 0, Tick::Ticked, "20", factoryBoxes, "370", "430", 240) << 400
            << "5000"
            << "20" << 204 << true << true << factoryBoxes << "370"
            << "430" << 0;
        QTest::newRow("400 V window edges, every box, invert available")
            << model(LM | A40 | REP, false, false, true)
            << config("999999", "25,0", 0, Tick::Ticked, "999", allBoxes(), "340", "480", 240)
            << 400 << "999999"
            << "999" << 250 << true << true << allBoxes() << "340"
            << "480" << 0;
        // The set value of 210 comes back because this model's outputVoltage is true; rows with it
        // false expect 0 whatever was sent.
        QTest::newRow("400 V limits on the mains system, leading zeros")
            << model(LM | A10 | REP, true, false, false)
            << config("000007", "18", 1, Tick::Unticked, "005", {}, "400", "400", 210) << 400 << "7"
            << "5" << 180 << false << false << QStringList{} << "400"
            << "400" << 210;
        QTest::newRow("every box, invert not available: invert boxes come back clear")
            << model(LM | A10 | REP, false, false, false)
            << config("1", "24.5", 0, Tick::Grey, "0", allBoxes(), "399", "401", 240) << 400 << "1"
            << "0" << 245 << true << false << allButInvert << "399"
            << "401" << 0;
        QTest::newRow("500 V window edges, form 3")
            << model(LM | A10 | V500 | REP, false, true, false)
            << config("123456", "22,", 0, Tick::Ticked, "120", factoryBoxes, "420", "580", 240)
            << 500 << "123456"
            << "120" << 220 << true << true << factoryBoxes << "420"
            << "580" << 0;
        QTest::newRow("500 V limits on the mains system, form 2")
            << model(LM | A40 | V500 | REP, true, false, false)
            << config("42", "19,9", 1, Tick::Ticked, "", {"port1_byte1_01", "port2_byte1_08"},
                      "500", "500", 290)
            << 500 << "42"
            << "0" << 199 << false << true << QStringList{"port1_byte1_01", "port2_byte1_08"}
            << "500"
            << "500" << 290;
        QTest::newRow("adjustable 445, widest limits, form 4")
            << model(LM | ADJ | A10 | REP, true, true, true)
            << config("5000", "20,4", 0, Tick::Ticked, "20", {"spg1", "port1_byte2_10"}, "340",
                      "550", 245)
            << 445 << "5000"
            << "20" << 204 << true << true << QStringList{"port1_byte2_10", "spg1"} << "340"
            << "550" << 245;
        // Limits pass through without reordering: 550 above 360 comes back as sent. spg4 is
        // dropped because invert is unavailable.
        QTest::newRow("adjustable 445, minimum above maximum")
            << model(LM | ADJ | A40 | REP, true, false, false)
            << config("0", "18,0", 0, Tick::Unticked, "1", {"spg4"}, "550", "360", 211) << 445
            << "0"
            << "1" << 180 << true << false << QStringList{} << "550"
            << "360" << 211;
        // Without a line monitor the read-out has no limits, so umin and umax come back empty.
        QTest::newRow("without line monitor, 400 V, form 5")
            << model(A10 | REP, false, false, false)
            << config("7", "24", 1, Tick::Grey, "", {"portx_80"}, "", "", 240) << 400 << "7"
            << "0" << 240 << false << false << QStringList{"portx_80"} << ""
            << "" << 0;
        QTest::newRow("without line monitor, 500 V, form 6")
            << model(A40 | V500 | REP, true, false, true)
            << config("654321", "21,3", 0, Tick::Ticked, "999", {"port1_byte2_20", "spg4"}, "", "",
                      260)
            << 500 << "654321"
            << "999" << 213 << true << true << QStringList{"port1_byte2_20", "spg4"} << ""
            << "" << 260;
        QTest::newRow("without line monitor, adjustable 445, form 6")
            << model(ADJ | A10 | REP, true, false, false)
            << config("100000", "25", 0, Tick::Unticked, "300", {}, "", "", 290) << 445 << "100000"
            << "300" << 250 << true << false << QStringList{} << ""
            << "" << 290;
    }

    // The order is fixed: the identification supplies the system and line monitor flag, and both
    // the encoder and the decoder need them. A write before identifying would have neither.
    void configurationComesBack()
    {
        QFETCH(SupplyModel, supply);
        QFETCH(ConfigSnapshot, sent);
        QFETCH(int, voltageSystem);
        SimulatedSupply device(supply);

        // The tool learns what it talks to from the identification reply.
        const auto idReply = device.receive(kIdentificationRequest);
        // Every request here must draw exactly one reply; a missing or extra reply fails the row.
        QCOMPARE(idReply.size(), 1u);
        const auto id = decodeIdentification(idReply[0].bytes);
        QVERIFY(id);
        // Adjustable supplies count as 445 whatever reportedSystem holds, as the ADJ rows expect.
        const int system = id->adjustable ? 445 : id->reportedSystem;
        QCOMPARE(system, voltageSystem);

        const WriteMessage m = encodeWriteMessage(sent, system, id->lineMonitor);
        // receive takes Bytes, so the message is copied out through its iterators.
        const auto ack = device.receive(Bytes(m.begin(), m.end()));
        QCOMPARE(ack.size(), 1u);
        QVERIFY(isWriteAcknowledged(ack[0].bytes));

        const auto readOut = device.receive(kReadoutRequest);
        QCOMPARE(readOut.size(), 1u);
        const auto r = decodeReadout(readOut[0].bytes, id->lineMonitor, system);
        QVERIFY(r);

        QTEST(QString::fromStdString(r->bst), "bst");
        QTEST(QString::fromStdString(r->uab), "uab");
        QTEST(r->pgoodTenths, "pgoodTenths");
        QTEST(r->constantCurrent, "constantCurrent");
        QTEST(r->prog, "prog");
        QTEST(tickedNames(r->ticks), "ticked");
        QTEST(QString::fromStdString(r->umin.value_or("")), "umin");
        QTEST(QString::fromStdString(r->umax.value_or("")), "umax");
        // An absent set value compares as 0, matching the outputTenths column's rule.
        QTEST(r->outputVoltage ? r->outputVoltage->tenths : 0, "outputTenths");
    }
};

QTEST_GUILESS_MAIN(TestWriteReadRoundTrip)
#include "test_write_read_round_trip.moc"
