/*
 * Table-driven tests of the read-out decoder, each row giving a reply as hex text that hexBytes
 * turns into bytes. Acceptance and refusal rows cover the frame's length, its closing E4 02 pair
 * and its check byte. Value rows cover the common fields under the 400, 445 and 500 V systems, and
 * tail rows cover the software-version and output-voltage forms. Signal-box rows cover the tick
 * table, and stand-alone rows pin decodeOutputVoltage and pgoodText. No test keeps state between
 * rows, so each row stands on its own.
 */
#include <QtTest>

#include "device/readout.h"
#include "tests/hex_bytes.h"

using namespace ro400;

namespace {

// Marks a value the read-out does not carry.
const QString kAbsent = QStringLiteral("<absent>");

// Turns an empty optional into kAbsent, so absent and present values fit one QString column. A
// present but empty string stays empty and so stays distinct from kAbsent.
QString text(const std::optional<std::string>& value)
{
    return value ? QString::fromStdString(*value) : kAbsent;
}

// The worked example: line monitor, bytes 0..12, check 0x14, version "1.07",
// tail form 1.
const char* const kExample = "0123451283DC3F38C08081C43C14312E30370000000000000000000000E402";
// The same common bytes without line monitor: check 0xEC, version "2.31",
// set value 24 50, closing pair at 29, 30.
const char* const kWithoutMonitor =
    "0123451283DC3F38C08081EC322E333100000000000000000000002450E402";

// Walks kSignalBoxes by index in step with ticks and keeps the name of each ticked box. The result
// is sorted, so the comparison in signalBoxes does not depend on the table's order.
QStringList tickedNames(const SignalTicks& ticks)
{
    QStringList names;
    for (int i = 0; i < kSignalBoxCount; ++i) {
        if (ticks[i])
            names << QString::fromLatin1(kSignalBoxes[i].name.data(),
                                         qsizetype(kSignalBoxes[i].name.size()));
    }
    // The expected list in signalBoxes is sorted too, so both sides meet in the same order.
    names.sort();
    return names;
}

}  // namespace

// Each topic has a *_data slot that builds rows and a slot of the same name that runs once per
// row. QFETCH and QTEST read the row's columns by name.
class TestReadout : public QObject {
    Q_OBJECT
private slots:
    void acceptance_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        // Only the whole example is accepted. The other rows each change its length, its last byte
        // or the order of its closing pair.
        QTest::newRow("31 bytes ending E4 02") << QByteArray(kExample) << true;
        QTest::newRow("30 bytes ending E4 02") << QByteArray(kExample).mid(4) << false;
        QTest::newRow("31 bytes ending E4 03") << QByteArray(kExample).chopped(2) + "03" << false;
        // Same length as the example, but the closing pair is swapped, so the pair's order counts
        // and not just its bytes.
        QTest::newRow("31 bytes ending 02 E4") << QByteArray(kExample).chopped(4) + "02E4" << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void acceptance()
    {
        QFETCH(QByteArray, reply);
        QTEST(isReadoutReply(hexBytes(reply.constData())), "accepted");
    }

    // pgood is the raw tenths value, not text. umin and umax are texts, set to kAbsent when the
    // reply carries no limits. lineMonitor and voltageSystem are inputs to decodeReadout; the
    // other columns are expectations.
    void values_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("lineMonitor");
        QTest::addColumn<int>("voltageSystem");
        QTest::addColumn<QString>("bst");
        QTest::addColumn<QString>("uab");
        QTest::addColumn<bool>("constantCurrent");
        QTest::addColumn<bool>("prog");
        QTest::addColumn<int>("pgood");
        QTest::addColumn<QString>("umin");
        QTest::addColumn<QString>("umax");

        // The same bytes under 400 and 445 V move both limits by 45, from 340/460 to 385/505. So
        // the limits come from the chosen system as well as from the reply.
        QTest::newRow("example, 400 V") << QByteArray(kExample) << true << 400 << "12345"
                                        << "123" << true << false << 220 << "340"
                                        << "460";
        QTest::newRow("example, 445 V") << QByteArray(kExample) << true << 445 << "12345"
                                        << "123" << true << false << 220 << "385"
                                        << "505";
        QTest::newRow("byte 4 = 0x40")
            << QByteArray("0123451240DC3F38C08081C43CD7312E30370000000000000000000000E402") << true
            << 400 << "12345"
            << "120" << false << true << 220 << "340"
            << "460";
        // A pgood byte of 0 gives pgoodTenths 0, which snapshotFromReadout treats as no value and
        // so leaves the field's text alone.
        QTest::newRow("pgood byte 0 keeps the field empty")
            << QByteArray("0123451283003F38C08081C43CC8312E30370000000000000000000000E402") << true
            << 400 << "12345"
            << "123" << true << false << 0 << "340"
            << "460";
        // With the offset byte at 0, umin equals the system itself (400) and umax lies 80 above it
        // (480).
        QTest::newRow("offset 0 gives the system itself, 400 V")
            << QByteArray("0123451283D73F38C080810050B7312E30370000000000000000000000E402") << true
            << 400 << "12345"
            << "123" << true << false << 215 << "400"
            << "480";
        // Window-end rows: under 500 V the limits land on 420 and 580, and under 445 V on 340 and
        // 550. These are the same ends that limitsAtSend accepts.
        QTest::newRow("500 V window ends: B0, 50")
            << QByteArray("0123451283DC3F38C08081B0500C312E30370000000000000000000000E402") << true
            << 500 << "12345"
            << "123" << true << false << 220 << "420"
            << "580";
        QTest::newRow("445 V window ends: 97, 69")
            << QByteArray("0123451283DC3F38C08081976912312E30370000000000000000000000E402") << true
            << 445 << "12345"
            << "123" << true << false << 220 << "340"
            << "550";
        // Without a line monitor the limit fields are absent, while bst, uab, the flags and pgood
        // decode as in the example.
        QTest::newRow("without line monitor: no limits")
            << QByteArray(kWithoutMonitor) << false << 400 << "12345"
            << "123" << true << false << 220 << kAbsent << kAbsent;
        // A reply that is all zero before E4 02 still decodes. Packed digits give "0", both flags
        // are false, pgood is 0, and the limits stay absent without a line monitor.
        QTest::newRow("all-zero common part")
            << QByteArray("000000000000000000000000000000000000000000000000000000000000E402")
            << false << 445 << "0"
            << "0" << false << false << 0 << kAbsent << kAbsent;
    }
    void values()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, lineMonitor);
        QFETCH(int, voltageSystem);
        const auto r = decodeReadout(hexBytes(reply.constData()), lineMonitor, voltageSystem);
        // Stops the row before any field is read from an empty result.
        QVERIFY(r);
        QTEST(QString::fromStdString(r->bst), "bst");
        QTEST(QString::fromStdString(r->uab), "uab");
        QTEST(r->constantCurrent, "constantCurrent");
        QTEST(r->prog, "prog");
        QTEST(r->pgoodTenths, "pgood");
        QTEST(text(r->umin), "umin");
        QTEST(text(r->umax), "umax");
    }

    // sw is the software-version text shown to the user, and kAbsent means no version is shown.
    // uout is the output-voltage text.
    void tail_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("lineMonitor");
        QTest::addColumn<QString>("sw");
        QTest::addColumn<int>("setValue");  // 0: no output voltage in the reply
        QTest::addColumn<QString>("uout");

        QTest::newRow("form 1") << QByteArray(kExample) << true << "SW: 1.07/" << 0 << kAbsent;
        // Form 2 adds the set-value pair 24 00, giving 240 tenths and "24 Vdc" while the version
        // shows as in form 1.
        QTest::newRow("form 2, 24 00")
            << QByteArray("0123451283DC3F38C08081C43C14312E303700000000000000000000002400E402")
            << true << "SW: 1.07/" << 240 << "24 Vdc";
        // Form 3 carries a second version, which follows the slash as "1.023".
        QTest::newRow("form 3, second version 1 0 2 3")
            << QByteArray("0123451283DC3F38C08081C43C14312E3037000000000000000000000001000203E402")
            << true << "SW: 1.07/1.023" << 0 << kAbsent;
        QTest::newRow("form 4") << QByteArray(
            "0123451283DC3F38C08081C43C14312E30370000000000000000000000245002010009E402")
                                << true << "SW: 1.07/2.109" << 245 << "24,5 Vdc";
        // When the tail matches no form, the version is withheld entirely; it is not shown with an
        // empty second part.
        QTest::newRow("line monitor, no form: version not shown")
            << QByteArray("0123451283DC3F38C08081C43C14312E3037000000000000000000000000E402")
            << true << kAbsent << 0 << kAbsent;
        // An E4 as the first version character (byte 14) withholds the version in form 2. In form
        // 1 the version is shown, but the text ends right after the prefix.
        QTest::newRow("byte 14 = E4 in form 2: version not shown")
            << QByteArray("0123451283DC3F38C08081C43C14E42E303700000000000000000000002400E402")
            << true << kAbsent << 240 << "24 Vdc";
        QTest::newRow("byte 14 = E4 in form 1: shown, cut at once")
            << QByteArray("0123451283DC3F38C08081C43C14E42E30370000000000000000000000E402") << true
            << "SW: " << 0 << kAbsent;
        // A zero version character ends the text at that point, so "1." is kept and neither the
        // rest nor the slash follows.
        QTest::newRow("zero third character cuts the display")
            << QByteArray("0123451283DC3F38C08081C43C14312E00370000000000000000000000E402") << true
            << "SW: 1." << 0 << kAbsent;
        // An 8-bit version character must reach sw UTF-8 encoded, because text() reads it with
        // QString::fromStdString. Here it comes out as U+00B5.
        QTest::newRow("8-bit character")
            << QByteArray("0123451283DC3F38C08081C43C14312E30B50000000000000000000000E402") << true
            << QString::fromUtf8("SW: 1.0\u00B5/") << 0 << kAbsent;
        // Without a line monitor the prefix is "SW Version: ". Forms 5 and 6 belong to that
        // layout.
        QTest::newRow("form 6, 24 50")
            << QByteArray(kWithoutMonitor) << false << "SW Version: 2.31/" << 245 << "24,5 Vdc";
        // As in decodeOutputVoltage, the second digit of the second byte is dropped, so 24 57
        // gives 245 and not a hundredths value.
        QTest::newRow("form 6, 24 57: hundredths ignored")
            << QByteArray("0123451283DC3F38C08081EC322E333100000000000000000000002457E402") << false
            << "SW Version: 2.31/" << 245 << "24,5 Vdc";
        // A tail of E4 02 E4 02 counts as form 5, with no output voltage, and not as a form-6 set
        // value.
        QTest::newRow("form 5 comes before form 6")
            << QByteArray("0123451283DC3F38C08081EC322E33310000000000000000000000E402E402") << false
            << "SW Version: 2.31/" << 0 << kAbsent;
        // An E4 as the first version character cuts the version down to its prefix but leaves the
        // set value intact.
        QTest::newRow("without line monitor, byte 12 = E4")
            << QByteArray("0123451283DC3F38C08081ECE42E333100000000000000000000002450E402") << false
            << "SW Version: " << 245 << "24,5 Vdc";
        QTest::newRow("without line monitor, no form")
            << QByteArray("0123451283DC3F38C08081EC322E33310000000000000000000000245000E402")
            << false << kAbsent << 0 << kAbsent;
    }
    void tail()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, lineMonitor);
        QFETCH(int, setValue);
        // The system is fixed at 400 because no tail column involves the limits.
        const auto r = decodeReadout(hexBytes(reply.constData()), lineMonitor, 400);
        QVERIFY(r);
        QTEST(text(r->sw), "sw");
        // tenths is compared through 0, so rows with no output voltage all expect 0. The uout
        // column tells whether a voltage was present.
        QCOMPARE(r->outputVoltage ? r->outputVoltage->tenths : 0, setValue);
        QTEST(r->outputVoltage ? QString::fromStdString(r->outputVoltage->text) : kAbsent, "uout");
    }

    void signalBoxes_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("spgEnabled");
        QTest::addColumn<QStringList>("ticked");
        // Bytes 6 to 9 of the example; rows vary the common byte 10.
        const QStringList example{"port1_byte1_01", "port1_byte1_08", "port1_byte2_08",
                                  "port1_byte2_10", "port1_byte2_20", "port2_byte1_40",
                                  "port2_byte1_80", "port2_byte2_80"};
        // With 0x81 in byte 10 neither spg box is ticked and spgEnabled is false. The byte ticks
        // portx_01 and portx_80 instead.
        QTest::newRow("example: 0x81, invert boxes off") << QByteArray(kExample) << false
                                                         << (QStringList(example) << "portx_01"
                                                                                  << "portx_80");
        // Comparing rows, 0x20 is the enable bit: 0x38 and 0x28 carry it and 0x18 does not.
        // Without it no spg box is ticked, even with the other spg bits set.
        QTest::newRow("0x38: both invert boxes ticked")
            << QByteArray("0123451283DC3F38C08038C43CAD312E30370000000000000000000000E402") << true
            << (QStringList(example) << "spg1"
                                     << "spg4");
        QTest::newRow("0x28: spg1 ticked")
            << QByteArray("0123451283DC3F38C08028C43CBD312E30370000000000000000000000E402") << true
            << (QStringList(example) << "spg1");
        QTest::newRow("0x18 without enable bit: both unticked")
            << QByteArray("0123451283DC3F38C08018C43C8D312E30370000000000000000000000E402") << false
            << example;
    }
    void signalBoxes()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, ticked);
        // Every row is decoded with a line monitor at 400 V, so only byte 10 and its check byte
        // differ between rows.
        const auto r = decodeReadout(hexBytes(reply.constData()), true, 400);
        QVERIFY(r);
        QTEST(r->spgEnabled, "spgEnabled");
        ticked.sort();
        QCOMPARE(tickedNames(r->ticks), ticked);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("lineMonitor");
        QTest::newRow("check byte 13 one bit off")
            << QByteArray("0123451283DC3F38C08081C43C15312E30370000000000000000000000E402") << true;
        QTest::newRow("check byte 11 wrong, without line monitor")
            << QByteArray("0123451283DC3F38C080816C322E333100000000000000000000002450E402")
            << false;
        // The example read as a reply without a line monitor is refused, because the check is then
        // taken from byte 11 instead of byte 13.
        QTest::newRow("line-monitor reply read as without") << QByteArray(kExample) << false;
        QTest::newRow("30 bytes") << QByteArray(kExample).mid(2) << true;
        // Replacing the final 02 with 00 breaks the closing pair.
        QTest::newRow("not ending E4 02") << QByteArray(kExample).chopped(2) + "00" << true;
    }
    void refused()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, lineMonitor);
        // For each of these rows, decodeReadout gives no result at all rather than partly filled
        // fields.
        QVERIFY(!decodeReadout(hexBytes(reply.constData()), lineMonitor, 400));
    }

    void outputVoltage_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("tenths");
        QTest::addColumn<QString>("text");
        // Each byte holds two digits read as decimal: 0x24 0x50 gives 24 and 5, so 245 tenths.
        // Only the first digit of the second byte counts, so 0x57 also gives 245 and 0x0F gives
        // 210.
        QTest::newRow("24 50") << 0x24 << 0x50 << 245 << "24,5 Vdc";
        QTest::newRow("24 57") << 0x24 << 0x57 << 245 << "24,5 Vdc";
        // Zero tenths are left out of the text, so it reads "24 Vdc" and not "24,0 Vdc".
        QTest::newRow("24 00") << 0x24 << 0x00 << 240 << "24 Vdc";
        QTest::newRow("21 0F") << 0x21 << 0x0F << 210 << "21 Vdc";
        QTest::newRow("29 00") << 0x29 << 0x00 << 290 << "29 Vdc";
    }
    void outputVoltage()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        const OutputVoltage v = decodeOutputVoltage(std::uint8_t(first), std::uint8_t(second));
        QTEST(v.tenths, "tenths");
        QTEST(QString::fromStdString(v.text), "text");
    }

    void pgood_data()
    {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("text");
        // pgoodText places the separator before the last digit: 220 with ',' gives "22,0" and 5
        // gives "0,5".
        QTest::newRow("220") << 220 << ',' << "22,0";
        QTest::newRow("215") << 215 << ',' << "21,5";
        QTest::newRow("215, point locale") << 215 << '.' << "21.5";
        // With a point separator, 250 gives "25,0" while 215 gives "21.5".
        QTest::newRow("250, point locale: appended ,0") << 250 << '.' << "25,0";
        QTest::newRow("5: no second separator") << 5 << ',' << "0,5";
        QTest::newRow("20") << 20 << ',' << "2,0";
    }
    void pgood()
    {
        QFETCH(int, tenths);
        QFETCH(char, separator);
        QTEST(QString::fromStdString(pgoodText(tenths, separator)), "text");
    }
};

// No application object is created, so these tests run without an event loop.
QTEST_APPLESS_MAIN(TestReadout)
#include "test_readout.moc"
