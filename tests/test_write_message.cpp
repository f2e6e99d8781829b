/*
 * Tests encodeWriteMessage, which builds a 16-byte write message from a ConfigSnapshot, a voltage
 * system in volts and a line-monitor flag. The message has the F1 code at offset 0, the fields at
 * offsets 1 to 13, the check byte at 14 and the track-bar set value at 15. Whole messages are
 * compared as hex. Single fields are compared by changing one field of the factory snapshot and
 * reading hex from a byte offset. isWriteAcknowledged is checked against sample replies.
 */
#include <QtTest>

#include "tests/snapshot_builder.h"

#include "device/write_message.h"
#include "tests/hex_bytes.h"

using namespace ro400;

// Registers ConfigSnapshot so that it can be used as a QTest data column.
Q_DECLARE_METATYPE(ro400::ConfigSnapshot)

namespace {

// Short alias, so the data rows can build snapshots by calling config(...).
constexpr auto config = &snapshotOf;

// Factory settings of a fixed-output supply with line monitor, 400 V.
ConfigSnapshot factory()
{
    return config("5000", "20,4", 0, Tick::Ticked, "20", {"port2_byte2_40", "portx_01"}, "370",
                  "430", 240);
}

QByteArray encode(const ConfigSnapshot& c, int voltageSystem, bool lineMonitor)
{
    // The encoder is handed only the voltage system and the line-monitor flag from the model. The
    // expected hex in the rows is uppercase.
    const WriteMessage m = encodeWriteMessage(c, voltageSystem, lineMonitor);
    return toHex(Bytes(m.begin(), m.end()));
}

}  // namespace

class TestWriteMessage : public QObject {
    Q_OBJECT
private slots:
    void wholeMessage_data()
    {
        QTest::addColumn<ConfigSnapshot>("config");
        QTest::addColumn<int>("voltageSystem");
        QTest::addColumn<bool>("lineMonitor");
        QTest::addColumn<QByteArray>("message");
        // The factory snapshot encodes bst 5000 as 005000, pgood 20,4 as CC, mode and uab as C020,
        // and the boxes as 0000004001. The limits are E21E, the check byte C1 and the track bar
        // 28.
        QTest::newRow("factory settings, 400 V, line monitor")
            << factory() << 400 << true << QByteArray("F1005000CCC0200000004001E21EC128");
        QTest::newRow("adjustable without line monitor, maximum values")
            << config("999999", "25,0", 1, Tick::Unticked, "", {}, "", "", 290) << 445 << false
            << QByteArray("F1999999FA000000000000000000635A");
    }
    void wholeMessage()
    {
        QFETCH(ConfigSnapshot, config);
        QFETCH(int, voltageSystem);
        QFETCH(bool, lineMonitor);
        QTEST(encode(config, voltageSystem, lineMonitor), "message");
    }

    // One field changed from the factory settings; the bytes from `offset`.
    void fields_data()
    {
        QTest::addColumn<ConfigSnapshot>("config");
        QTest::addColumn<int>("voltageSystem");
        QTest::addColumn<bool>("lineMonitor");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        auto with = [](auto change) {
            ConfigSnapshot c = factory();
            change(c);
            return c;
        };
        // bst is sent as six BCD digits, padded on the left with zeros: "7" gives 000007.
        QTest::newRow("bst 7") << with([](auto& c) { c.bst = "7"; }) << 400 << true << 1
                               << QByteArray("000007");
        QTest::newRow("bst 999999")
            << with([](auto& c) { c.bst = "999999"; }) << 400 << true << 1 << QByteArray("999999");
        QTest::newRow("bst 000000")
            << with([](auto& c) { c.bst = "000000"; }) << 400 << true << 1 << QByteArray("000000");
        // pgood is sent as tenths in one byte. 24 gives 240 (F0) and 24,5 gives 245 (F5); a comma
        // or a point both work as the decimal separator.
        QTest::newRow("pgood 24") << with([](auto& c) { c.pgood = "24"; }) << 400 << true << 4
                                  << QByteArray("F0");
        QTest::newRow("pgood 24,")
            << with([](auto& c) { c.pgood = "24,"; }) << 400 << true << 4 << QByteArray("F0");
        QTest::newRow("pgood 24,5")
            << with([](auto& c) { c.pgood = "24,5"; }) << 400 << true << 4 << QByteArray("F5");
        QTest::newRow("pgood 24.5")
            << with([](auto& c) { c.pgood = "24.5"; }) << 400 << true << 4 << QByteArray("F5");
        QTest::newRow("pgood 18,0")
            << with([](auto& c) { c.pgood = "18,0"; }) << 400 << true << 4 << QByteArray("B4");
        // uab fills the low three BCD digits. In the factory rows the top nibble C is 8 (fusIndex
        // 0) plus 4 (prog ticked), as the next three rows show.
        QTest::newRow("uab 5") << with([](auto& c) { c.uab = "5"; }) << 400 << true << 5
                               << QByteArray("C005");
        QTest::newRow("uab 120") << with([](auto& c) { c.uab = "120"; }) << 400 << true << 5
                                 << QByteArray("C120");
        QTest::newRow("uab 999") << with([](auto& c) { c.uab = "999"; }) << 400 << true << 5
                                 << QByteArray("C999");
        // With fusIndex 1 and prog unticked, neither bit of the top nibble is set, so it becomes
        // 0.
        QTest::newRow("fuse mode, prog unticked, uab 20") << with([](auto& c) {
            c.fusIndex = 1;
            c.prog = Tick::Unticked;
        }) << 400 << true << 5 << QByteArray("0020");
        QTest::newRow("grey prog counts as unticked")
            << with([](auto& c) { c.prog = Tick::Grey; }) << 400 << true << 5 << QByteArray("8020");
        QTest::newRow("fuse mode, empty uab sent as 0") << with([](auto& c) {
            c.fusIndex = 1;
            c.uab = "";
        }) << 400 << true << 5 << QByteArray("4000");
        // The five box bytes use the same layout as the signal bytes: all ticked gives FFFFFFFF9F.
        QTest::newRow("all 26 boxes ticked") << with([](auto& c) { c.boxes.fill(true); }) << 400
                                             << true << 7 << QByteArray("FFFFFFFF9F");
        QTest::newRow("no box ticked") << with([](auto& c) { c.boxes.fill(false); }) << 400 << true
                                       << 7 << QByteArray("0000000000");
        // The limits are sent as signed offsets from the voltage system. 340 - 400 = -60 gives C4,
        // and 480 - 400 = 80 gives 50. The factory values 370 and 430 give E2 and 1E in the same
        // way.
        QTest::newRow("400 V window ends 340, 480") << with([](auto& c) {
            c.umin = "340";
            c.umax = "480";
        }) << 400 << true << 12 << QByteArray("C450");
        QTest::newRow("400 V at the system itself") << with([](auto& c) {
            c.umin = "400";
            c.umax = "400";
        }) << 400 << true << 12 << QByteArray("0000");
        QTest::newRow("500 V window ends 420, 580") << with([](auto& c) {
            c.umin = "420";
            c.umax = "580";
        }) << 500 << true << 12 << QByteArray("B050");
        // 340 - 445 = -105 gives 97, and 550 - 445 = 105 gives 69.
        QTest::newRow("445 V, 340 and 550") << with([](auto& c) {
            c.umin = "340";
            c.umax = "550";
        }) << 445 << true << 12 << QByteArray("9769");
        // Without a line monitor, the limit offsets are sent as 0 whatever umin and umax hold.
        QTest::newRow("without line monitor the limits are 0")
            << factory() << 400 << false << 12 << QByteArray("0000");
        // The track bar is sent as its value minus 200: 210 gives 0A, 290 gives 5A, and the
        // factory 240 gives 28.
        QTest::newRow("track bar 210")
            << with([](auto& c) { c.trackBar = 210; }) << 400 << true << 15 << QByteArray("0A");
        QTest::newRow("track bar 290")
            << with([](auto& c) { c.trackBar = 290; }) << 400 << true << 15 << QByteArray("5A");
    }
    void fields()
    {
        QFETCH(ConfigSnapshot, config);
        QFETCH(int, voltageSystem);
        QFETCH(bool, lineMonitor);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encode(config, voltageSystem, lineMonitor).mid(2 * offset, bytes.size()), bytes);
    }

    // The check byte covers offsets 1 to 13, not the code or the set value.
    void checkByteLeavesOutSetValue()
    {
        ConfigSnapshot c = factory();
        c.trackBar = 290;
        // Only the last byte changes from the factory message, 28 becoming 5A, while the check
        // byte stays C1.
        QCOMPARE(encode(c, 400, true), QByteArray("F1005000CCC0200000004001E21EC15A"));
    }

    void acknowledgement_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("acknowledged");
        // Only the first byte decides: 01 is an acknowledgement whatever follows it, and an empty
        // reply is not one.
        QTest::newRow("01") << QByteArray("01") << true;
        QTest::newRow("01 and more") << QByteArray("01FF00") << true;
        QTest::newRow("00") << QByteArray("00") << false;
        QTest::newRow("02 and more") << QByteArray("0201") << false;
        QTest::newRow("no reply") << QByteArray() << false;
    }
    void acknowledgement()
    {
        QFETCH(QByteArray, reply);
        QTEST(isWriteAcknowledged(hexBytes(reply.constData())), "acknowledged");
    }
};

QTEST_APPLESS_MAIN(TestWriteMessage)
#include "test_write_message.moc"
