// The configuration file codec: the lines written for a configuration, what
// opening applies for a set of lines, and encode/decode round trips.
#include <QtTest>

#include "configfile/config_file.h"
#include "params/send_checks.h"

using namespace ro400;

// Registers ConfigSnapshot so it can be used as a QTest data column.
Q_DECLARE_METATYPE(ro400::ConfigSnapshot)

namespace {

// Builds a SignalTicks with only the named boxes set. signalBoxIndex maps each name to its array
// index.
SignalTicks ticked(std::initializer_list<std::string_view> names)
{
    SignalTicks ticks{};
    for (std::string_view name : names)
        ticks[signalBoxIndex(name)] = true;
    return ticks;
}

// The configuration of the first file example.
ConfigSnapshot example()
{
    // Encodes to kExampleFields: bst "8760" becomes "008760", pgood "21,6" becomes "21.6", uab 30
    // becomes "030", Ticked prog becomes 1, and trackBar 245 becomes "45".
    ConfigSnapshot c;
    c.bst = "8760";
    c.pgood = "21,6";
    c.fusIndex = 0;
    c.uab = "30";
    c.lineMonitorPresent = false;
    c.prog = Tick::Ticked;
    c.outputFixed = false;
    c.trackBar = 245;
    c.spgEnabled = false;
    return c;
}

// The field line is 35 characters, and the data rows use 1-based positions in it. Examples: fus at
// 13, the line-monitor flag at 19, prog at 29, the fixed-output flag at 31, the set point at 33–34
// and the closing ';' at 35.
const char* const kExampleFields = "008760,21.6,0,030,0,000,000,1,0,45;";
// Five three-digit bytes separated by commas and ended by ';', 20 characters in all.
const char* const kNoSignals = "000,000,000,000,000;";

// Wraps the two data lines between the "config" marker line and the fixed closing line, forming a
// frame that decodeConfigLines accepts.
ConfigFileLines fileWith(const QString& fieldLine, const QString& signalLine)
{
    return {"config", fieldLine.toStdString(), signalLine.toStdString(), "AE081DDD12F256"};
}

// One line per decoded result, "-" for a member without value, so a table
// row states every member at once.
QString describe(const DecodedConfigFile& d)
{
    // An absent value prints "-", while a present empty string prints nothing. That gives "umin=
    // umax=" for limits that were read but emptied.
    auto text = [](const std::optional<std::string>& s) {
        return s ? QString::fromStdString(*s) : QString("-");
    };
    auto flag = [](const std::optional<bool>& b) {
        return b ? QString(*b ? "1" : "0") : QString("-");
    };
    auto number = [](const std::optional<int>& n) {
        return n ? QString::number(*n) : QString("-");
    };
    QStringList bytes;
    for (const auto& b : d.signalBytes)
        bytes << (b ? QString::number(*b) : QString("-"));
    // The first arg call fills %1 to %9, and the second fills %10 and %11.
    return QString("bst=%1 pgood=%2 uab=%3 lm=%4 fixed=%5 tb=%6 umin=%7 umax=%8 prog=%9 fus=%10 "
                   "bytes=%11")
        .arg(text(d.bst), text(d.pgood), text(d.uab), flag(d.lineMonitorPresent),
             flag(d.outputFixed), number(d.trackBar), text(d.umin), text(d.umax), flag(d.prog))
        .arg(number(d.fusIndex), bytes.join(','));
}

}  // namespace

class TestConfigFile : public QObject {
    Q_OBJECT
private slots:
    void writesTheExampleFile()
    {
        const ConfigFileLines lines = encodeConfigLines(example());
        QCOMPARE(lines[0], std::string("config"));
        QCOMPARE(lines[1], std::string(kExampleFields));
        QCOMPARE(lines[2], std::string(kNoSignals));
        QCOMPARE(lines[3], std::string("AE081DDD12F256"));
        QCOMPARE(lines[1].size(), kConfigFieldsLength);
        QCOMPARE(lines[2].size(), kConfigSignalsLength);
        // configFileText ends every line with CRLF, including the last one.
        QCOMPARE(configFileText(lines), std::string("config\r\n") + kExampleFields + "\r\n"
                                            + kNoSignals + "\r\nAE081DDD12F256\r\n");
    }

    void writesFields_data()
    {
        QTest::addColumn<ConfigSnapshot>("config");
        QTest::addColumn<QString>("fieldLine");
        QTest::addColumn<QString>("signalLine");
        ConfigSnapshot c = example();
        c.outputFixed = true;
        // Fixed output writes 1 at position 31 and "--" in place of the set point.
        QTest::newRow("fixed output") << c << "008760,21.6,0,030,0,000,000,1,1,--;" << kNoSignals;
        c = example();
        c.pgood = "22";
        QTest::newRow("pgood 22") << c << "008760,22.0,0,030,0,000,000,1,0,45;" << kNoSignals;
        c.pgood = "22,";
        // "22" and "22," are both written with one decimal, as "22.0".
        QTest::newRow("pgood 22,") << c << "008760,22.0,0,030,0,000,000,1,0,45;" << kNoSignals;
        c = example();
        c.bst = "0";
        c.uab = "";
        c.fusIndex = 1;
        c.prog = Tick::Grey;
        c.trackBar = 210;
        QTest::newRow("fuse mode, empty uab, grey prog")
            << c << "000000,21.6,1,000,0,000,000,0,0,10;" << kNoSignals;
        c.fusIndex = -1;
        c.prog = Tick::Unticked;
        c.trackBar = 290;
        QTest::newRow("nothing selected counts as second mode")
            << c << "000000,21.6,1,000,0,000,000,0,0,90;" << kNoSignals;
        c = example();
        c.lineMonitorPresent = true;
        c.umin = "470";
        c.umax = "580";
        QTest::newRow("umax 580 of a 500 V system kept")
            << c << "008760,21.6,0,030,1,470,580,1,0,45;" << kNoSignals;
        c.umin = "339";
        c.umax = "581";
        QTest::newRow("limits outside 340..580 as 000")
            << c << "008760,21.6,0,030,1,000,000,1,0,45;" << kNoSignals;
        c.umin = "";
        c.umax = "99";
        QTest::newRow("empty and short limits as 000")
            << c << "008760,21.6,0,030,1,000,000,1,0,45;" << kNoSignals;
        c = example();
        c.boxes = ticked({"portx_80", "spg1"});
        c.spgEnabled = true;
        // The two ticks, with spgEnabled set, give 168 in the fifth byte; the four port bytes stay
        // 000.
        QTest::newRow("fifth byte 168") << c << kExampleFields << "000,000,000,000,168;";
        c.boxes = ticked({"port1_byte1_01", "port1_byte1_80", "port1_byte2_10", "port2_byte1_08",
                          "port2_byte2_80", "portx_02"});
        c.spgEnabled = false;
        QTest::newRow("group values") << c << kExampleFields << "135,016,056,128,002;";
    }
    void writesFields()
    {
        QFETCH(ConfigSnapshot, config);
        QFETCH(QString, fieldLine);
        QFETCH(QString, signalLine);
        const ConfigFileLines lines = encodeConfigLines(config);
        QCOMPARE(QString::fromStdString(lines[1]), fieldLine);
        QCOMPARE(QString::fromStdString(lines[2]), signalLine);
    }

    void reads_data()
    {
        QTest::addColumn<QString>("fieldLine");
        QTest::addColumn<QString>("signalLine");
        // The line-monitor and fixed-output state from before opening. It is used when the file's
        // own flag cannot be read.
        QTest::addColumn<bool>("lineMonitorBefore");
        QTest::addColumn<bool>("fixedBefore");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QString>("decoded");
        const QString none = "000,000,000,000,000;";
        QTest::newRow("example") << kExampleFields << none << false << false << true
                                 << "bst=8760 pgood=21.6 uab=30 lm=0 fixed=0 tb=245 umin=- umax=- "
                                    "prog=1 fus=0 bytes=0,0,0,0,0";
        QTest::newRow("zeros drop leading zeros")
            << "000000,18.0,1,000,0,000,000,0,0,10;" << none << false << false << true
            << "bst=0 pgood=18.0 uab=0 lm=0 fixed=0 tb=210 umin=- umax=- prog=0 fus=1 "
               "bytes=0,0,0,0,0";
        // Position 31 is 1 (fixed output), so positions 33–35 are not examined: "x?!" still leaves
        // the result correct, with tb absent.
        QTest::newRow("fixed output skips set point")
            << "008760,21.6,0,030,0,000,000,1,1,x?!" << none << false << false << true
            << "bst=8760 pgood=21.6 uab=30 lm=0 fixed=1 tb=- umin=- umax=- prog=1 fus=0 "
               "bytes=0,0,0,0,0";
        // Adjustable output needs ';' at 35. A ',' there marks the result incorrect and leaves tb
        // absent.
        QTest::newRow("adjustable needs ; at 35")
            << "008760,21.6,0,030,0,000,000,1,0,45," << none << false << false << false
            << "bst=8760 pgood=21.6 uab=30 lm=0 fixed=0 tb=- umin=- umax=- prog=1 fus=0 "
               "bytes=0,0,0,0,0";
        QTest::newRow("x at 19 means line monitor")
            << "008760,21.6,0,030,x,370,430,1,0,45;" << none << false << false << true
            << "bst=8760 pgood=21.6 uab=30 lm=1 fixed=0 tb=245 umin=370 umax=430 prog=1 fus=0 "
               "bytes=0,0,0,0,0";
        // Characters other than the expected digits still decode: "7" at 13 gives fus 1, "y" at 29
        // gives prog 0, and "z" at 31 gives fixed 0.
        QTest::newRow("other characters at 13, 29, 31")
            << "008760,21.6,7,030,0,000,000,y,z,45;" << none << false << false << true
            << "bst=8760 pgood=21.6 uab=30 lm=0 fixed=0 tb=245 umin=- umax=- prog=0 fus=1 "
               "bytes=0,0,0,0,0";
        // A wrong separator after position 19 leaves lm absent and the result incorrect, but the
        // later fields are still read. With the old line monitor off, the limits stay absent.
        QTest::newRow("wrong separator at 20 keeps the rest")
            << "008760,21.6,0,030,1;370,430,1,0,45;" << none << false << false << false
            << "bst=8760 pgood=21.6 uab=30 lm=- fixed=0 tb=245 umin=- umax=- prog=1 fus=0 "
               "bytes=0,0,0,0,0";
        QTest::newRow("wrong separator at 20 goes by the old line monitor")
            << "008760,21.6,0,030,1;370,430,1,0,45;" << none << true << false << false
            << "bst=8760 pgood=21.6 uab=30 lm=- fixed=0 tb=245 umin=370 umax=430 prog=1 fus=0 "
               "bytes=0,0,0,0,0";
        // The '.' at 32 leaves fixed absent. Because the old variant was fixed output, the set
        // point is skipped.
        QTest::newRow("wrong separator at 32 goes by the old variant")
            << "008760,21.6,0,030,0,000,000,1,0.45;" << none << false << true << false
            << "bst=8760 pgood=21.6 uab=30 lm=0 fixed=- tb=- umin=- umax=- prog=1 fus=0 "
               "bytes=0,0,0,0,0";
        // The separator between the limits is checked even without a line monitor, and a '.' there
        // marks the result incorrect.
        QTest::newRow("limit separator examined without line monitor")
            << "008760,21.6,0,030,0,000.000,1,0,45;" << none << false << false << false
            << "bst=8760 pgood=21.6 uab=30 lm=0 fixed=0 tb=245 umin=- umax=- prog=1 fus=0 "
               "bytes=0,0,0,0,0";
        // Out-of-range limits are present but empty, and the result is incorrect.
        QTest::newRow("limits out of range emptied")
            << "008760,21.6,0,030,1,339,581,1,0,45;" << none << false << false << false
            << "bst=8760 pgood=21.6 uab=30 lm=1 fixed=0 tb=245 umin= umax= prog=1 fus=0 "
               "bytes=0,0,0,0,0";
        QTest::newRow("umax 551..580 read back")
            << "008760,21.6,0,030,1,340,580,1,0,45;" << none << false << false << true
            << "bst=8760 pgood=21.6 uab=30 lm=1 fixed=0 tb=245 umin=340 umax=580 prog=1 fus=0 "
               "bytes=0,0,0,0,0";
        QTest::newRow("letter in bst leaves it")
            << "12a456,21.6,0,030,0,000,000,1,0,45;" << none << false << false << false
            << "bst=- pgood=21.6 uab=30 lm=0 fixed=0 tb=245 umin=- umax=- prog=1 fus=0 "
               "bytes=0,0,0,0,0";
        QTest::newRow("letter in uab, set point and limit")
            << "008760,21.6,0,0x0,1,3 0,430,1,0,4a;" << none << false << false << false
            << "bst=8760 pgood=21.6 uab=- lm=1 fixed=0 tb=- umin=- umax=430 prog=1 fus=0 "
               "bytes=0,0,0,0,0";
        // pgood is taken as the four raw characters at 8–11 ("2x,9") without checking them, so the
        // result stays correct.
        QTest::newRow("pgood copied as it stands")
            << "008760,2x,9,0,030,0,000,000,1,0,45;" << none << false << false << true
            << "bst=8760 pgood=2x,9 uab=30 lm=0 fixed=0 tb=245 umin=- umax=- prog=1 fus=0 "
               "bytes=0,0,0,0,0";
        QTest::newRow("longer lines are fine")
            << QString(kExampleFields) + "tail" << none + "tail" << false << false << true
            << "bst=8760 pgood=21.6 uab=30 lm=0 fixed=0 tb=245 umin=- umax=- prog=1 fus=0 "
               "bytes=0,0,0,0,0";
        // Bytes above 255 wrap modulo 256: 300 becomes 44, and 999 becomes 999 − 768 = 231.
        QTest::newRow("byte 300 reads as 44")
            << kExampleFields << "300,255,000,999,168;" << false << false << true
            << "bst=8760 pgood=21.6 uab=30 lm=0 fixed=0 tb=245 umin=- umax=- prog=1 fus=0 "
               "bytes=44,255,0,231,168";
        // Each byte must be followed by its own separator. Byte 1 ends with ';' and byte 4 with
        // '.', so both are absent; byte 5 ends with ',' instead of ';', so it is absent too.
        QTest::newRow("byte separators")
            << kExampleFields << "001;002,003,004.005," << false << false << false
            << "bst=8760 pgood=21.6 uab=30 lm=0 fixed=0 tb=245 umin=- umax=- prog=1 fus=0 "
               "bytes=-,2,3,-,-";
        QTest::newRow("letter in a byte")
            << kExampleFields << "001,0x2,003,004,005;" << false << false << false
            << "bst=8760 pgood=21.6 uab=30 lm=0 fixed=0 tb=245 umin=- umax=- prog=1 fus=0 "
               "bytes=1,-,3,4,5";
    }
    void reads()
    {
        QFETCH(QString, fieldLine);
        QFETCH(QString, signalLine);
        QFETCH(bool, lineMonitorBefore);
        QFETCH(bool, fixedBefore);
        QFETCH(bool, correct);
        QFETCH(QString, decoded);
        const DecodedConfigFile d =
            decodeConfigLines(fileWith(fieldLine, signalLine), {lineMonitorBefore, fixedBefore});
        // Field errors never reject the frame: frameCorrect holds in every row, and only correct
        // varies.
        QVERIFY(d.frameCorrect);
        QCOMPARE(describe(d), decoded);
        QCOMPARE(d.correct, correct);
    }

    void rejectsTheFrame_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("fieldLine");
        QTest::addColumn<QString>("signalLine");
        QTest::addColumn<QString>("last");
        // The marker comparison is case-sensitive, and the closing line must match exactly,
        // character by character.
        QTest::newRow("capital C") << "Config" << kExampleFields << kNoSignals << "AE081DDD12F256";
        QTest::newRow("marker one character off")
            << "config" << kExampleFields << kNoSignals << "AE081DDD12F257";
        QTest::newRow("marker lower case")
            << "config" << kExampleFields << kNoSignals << "ae081ddd12f256";
        // One character short of the 35-character field line, or of the 20-character signal line,
        // is enough to reject the frame.
        QTest::newRow("line 2 short")
            << "config" << QString(kExampleFields).left(34) << kNoSignals << "AE081DDD12F256";
        QTest::newRow("line 3 short")
            << "config" << kExampleFields << QString(kNoSignals).left(19) << "AE081DDD12F256";
        QTest::newRow("all empty") << ""
                                   << ""
                                   << ""
                                   << "";
    }
    void rejectsTheFrame()
    {
        QFETCH(QString, first);
        QFETCH(QString, fieldLine);
        QFETCH(QString, signalLine);
        QFETCH(QString, last);
        const DecodedConfigFile d =
            decodeConfigLines({first.toStdString(), fieldLine.toStdString(),
                               signalLine.toStdString(), last.toStdString()},
                              {});
        // A rejected frame sets no field at all, and all five bytes are absent.
        QVERIFY(!d.frameCorrect);
        QVERIFY(!d.correct);
        QCOMPARE(describe(d), QString("bst=- pgood=- uab=- lm=- fixed=- tb=- umin=- umax=- prog=- "
                                      "fus=- bytes=-,-,-,-,-"));
    }

    void fifthByteTicks_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("tickedNames");
        QTest::addColumn<bool>("spgEnabled");
        QTest::newRow("168") << 168 << QStringList{"portx_80", "spg1"} << true;
        QTest::newRow("invert bits without enable")
            << 0x1F << QStringList{"portx_01", "portx_02", "portx_04"} << false;
        // 0x20 alone sets spgEnabled without ticking any box.
        QTest::newRow("enable only") << 0x20 << QStringList{} << true;
        // Bit 0x40 neither ticks a box nor sets spgEnabled.
        QTest::newRow("bit 6 ignored") << 0x40 << QStringList{} << false;
    }
    void fifthByteTicks()
    {
        QFETCH(int, value);
        QFETCH(QStringList, tickedNames);
        QFETCH(bool, spgEnabled);
        // CommonByte is the fifth byte; it always reports its six boxes and an spgEnabled value.
        const SignalByteTicks t = ticksForSignalByte(CommonByte, static_cast<std::uint8_t>(value));
        QCOMPARE(t.spgEnabled, std::optional<bool>(spgEnabled));
        QCOMPARE(t.ticks.size(), std::size_t(6));
        for (const auto& [index, isTicked] : t.ticks) {
            // Each reported index must belong to a box of the byte that was decoded.
            QCOMPARE(kSignalBoxes[index].byte, CommonByte);
            QCOMPARE(isTicked,
                     tickedNames.contains(QString::fromUtf8(kSignalBoxes[index].name.data(),
                                                            kSignalBoxes[index].name.size())));
        }
    }

    void portBytesTickTheirGroups()
    {
        // Port4Byte2 with 0x41 ticks only port2_byte2_40 and port2_byte2_01. A port byte leaves
        // spgEnabled absent.
        const SignalByteTicks t = ticksForSignalByte(Port4Byte2, 0x41);
        QVERIFY(!t.spgEnabled);
        QCOMPARE(t.ticks.size(), std::size_t(6));
        for (const auto& [index, isTicked] : t.ticks) {
            const std::string_view name = kSignalBoxes[index].name;
            QCOMPARE(isTicked, name == "port2_byte2_40" || name == "port2_byte2_01");
        }
    }

    void roundTrip_data()
    {
        QTest::addColumn<ConfigSnapshot>("config");
        QTest::newRow("example") << example();
        ConfigSnapshot c = example();
        c.lineMonitorPresent = true;
        c.umin = "470";
        c.umax = "560";
        c.boxes = ticked({"portx_01", "portx_80", "port1_byte1_08", "port2_byte2_10", "spg4"});
        c.spgEnabled = true;
        QTest::newRow("500 V with line monitor") << c;
        c = example();
        c.bst = "999999";
        c.pgood = "25.0";
        c.fusIndex = 1;
        c.uab = "999";
        c.prog = Tick::Unticked;
        c.outputFixed = true;
        // With fixed output, the set point is not written, so the decoded trackBar stays absent.
        c.trackBar = 240;  // not in the file; the window keeps its own
        SignalTicks all;
        all.fill(true);
        c.boxes = all;
        c.spgEnabled = true;
        QTest::newRow("fixed output, everything ticked") << c;
        c = example();
        c.bst = "0";
        c.pgood = "18.0";
        c.uab = "0";
        c.lineMonitorPresent = true;
        c.umin = "340";
        c.umax = "550";
        c.trackBar = 290;
        QTest::newRow("lowest values, adjustable 290") << c;
    }
    void roundTrip()
    {
        QFETCH(ConfigSnapshot, config);
        // The empty previous state is enough here, since every flag in an encoded file is
        // readable.
        const DecodedConfigFile d = decodeConfigLines(encodeConfigLines(config), {});
        QVERIFY(d.correct);
        QCOMPARE(d.bst, std::optional(config.bst));
        // The file always writes a point: compare the value.
        QVERIFY(d.pgood);
        QCOMPARE(pgoodTenths(*d.pgood), pgoodTenths(config.pgood));
        QCOMPARE(d.uab, std::optional(config.uab));
        QCOMPARE(d.lineMonitorPresent, std::optional(config.lineMonitorPresent));
        QCOMPARE(d.outputFixed, std::optional(config.outputFixed));
        QCOMPARE(d.trackBar, config.outputFixed ? std::nullopt : std::optional(config.trackBar));
        // Without a line monitor, the limits are written as 000 and read back as absent, so they
        // are compared only when it is present.
        if (config.lineMonitorPresent) {
            QCOMPARE(d.umin, std::optional(config.umin));
            QCOMPARE(d.umax, std::optional(config.umax));
        }
        // Grey and Unticked both come back as false.
        QCOMPARE(d.prog, std::optional(config.prog == Tick::Ticked));
        QCOMPARE(d.fusIndex, std::optional(config.fusIndex));

        SignalTicks boxes{};
        bool spgEnabled = false;
        // Rebuilds the ticks from all five bytes. spgEnabled is true if any byte reports it, and
        // only CommonByte can.
        for (int b = 0; b < 5; ++b) {
            QVERIFY(d.signalBytes[b]);
            const SignalByteTicks t =
                ticksForSignalByte(static_cast<SignalByte>(b), *d.signalBytes[b]);
            for (const auto& [index, isTicked] : t.ticks)
                boxes[index] = isTicked;
            spgEnabled = spgEnabled || t.spgEnabled.value_or(false);
        }
        QCOMPARE(boxes, config.boxes);
        QCOMPARE(spgEnabled, config.spgEnabled);
    }
};

// The codec needs no widgets, so the test runs without a QApplication.
QTEST_APPLESS_MAIN(TestConfigFile)
#include "test_config_file.moc"
