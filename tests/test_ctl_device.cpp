// ro400ctl against simulated supplies through real pseudo-terminals:
// identify, load, send with read-back, diff with the supply.
#include <QDir>
#include <QRegularExpression>

#include "tools/ro400ctl/config_sources.h"
#include "tests/ctl_harness.h"

using namespace ro400;
using namespace ro400::sim;

class TestCtlDevice : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the identification byte the simulated supply sends with the exact text
    // identify prints. Bit 0x80 decides the line-monitor line and bit 0x10 the output line, as
    // loadWritesTheCodecsFile reads them. For example, 0x85 has 0x80 set and 0x10 clear, so it is
    // fixed with a line monitor, while 0x18 is the reverse. Adjustable rows print no mains system
    // because their limits refer to 445 V.
    void identifyPrintsTheModel_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fixed, line monitor, 400 V")
            << 0x85
            << "model: KTM 400/24-10\nline monitor: integrated\noutput: fixed\nmains system: 400 "
               "V\n";
        QTest::newRow("fixed, no line monitor, 500 V")
            << 0x0B
            << "model: KTN 400/24-20\nline monitor: not integrated\noutput: fixed\nmains system: "
               "500 V\n";
        QTest::newRow("adjustable, line monitor")
            << 0x9C
            << "model: KTAM 400/24-40\nline monitor: integrated\noutput: adjustable\n"
               "mains system: not used (adjustable output; limits refer to 445 V)\n";
        QTest::newRow("adjustable, no line monitor")
            << 0x18
            << "model: KTAN 400/24-20\nline monitor: not integrated\noutput: adjustable\n"
               "mains system: not used (adjustable output; limits refer to 445 V)\n";
    }
    void identifyPrintsTheModel()
    {
        QFETCH(int, flags);
        QFETCH(QString, expected);
        // supplyModel builds the identification from the row's byte, and startSupply puts the
        // simulated supply behind a pseudo-terminal whose path the tool opens like a real port.
        auto supply = startSupply(supplyModel(std::uint8_t(flags)));
        const CtlRun run = runCtl({"identify", "--port", supply->devicePath()});
        QCOMPARE(run.status, 0);
        QCOMPARE(QString::fromStdString(run.out), expected);
        // identify needs only the identification exchange, so exactly one request reaches the
        // supply; an added read-out or a retry would fail here.
        QCOMPARE(supply->requests().size(), std::size_t(1));
    }

    // The file load writes is the one the shared codec writes for the
    // configuration the window would show after a Load.
    void loadWritesTheCodecsFile_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("outputVoltageBytes");
        QTest::addColumn<QString>("fieldLine");
        // Worked through the test below: 0x85 is fixed, so the system is 400 and the limits are
        // 400-30=370 and 400+30=430. 0x94 is adjustable, so 445 gives 415 and 475. 0x14 has no
        // line monitor, so umin and umax stay unset and are written as 000.
        QTest::newRow("fixed with line monitor")
            << 0x85 << false << "005000,20.4,0,020,1,370,430,1,1,--;";
        QTest::newRow("adjustable with line monitor")
            << 0x94 << true << "005000,20.4,0,020,1,415,475,1,0,40;";
        QTest::newRow("adjustable without line monitor")
            << 0x14 << true << "005000,20.4,0,020,0,000,000,1,0,40;";
    }
    void loadWritesTheCodecsFile()
    {
        QFETCH(int, flags);
        QFETCH(bool, outputVoltageBytes);
        QFETCH(QString, fieldLine);
        auto supply = startSupply(supplyModel(std::uint8_t(flags), outputVoltageBytes));
        const CtlRun run = runCtl({"load", "--port", supply->devicePath()});
        QCOMPARE(run.status, 0);

        // The simulated supply's factory configuration as the window shows it.
        ConfigSnapshot expected;
        // Bit 0x80 is the line monitor and bit 0x10 adjustable output, the same bits the identify
        // rows use.
        const bool lineMonitor = flags & 0x80;
        expected.bst = "5000";
        expected.pgood = "20,4";
        expected.uab = "20";
        expected.prog = Tick::Ticked;
        expected.lineMonitorPresent = lineMonitor;
        expected.outputFixed = !(flags & 0x10);
        expected.spgEnabled = false;
        // Adjustable supplies take their limits relative to 445 V, fixed ones relative to 400 V
        // here, with a 30 V window on each side.
        const int system = expected.outputFixed ? 400 : 445;
        if (lineMonitor) {
            expected.umin = std::to_string(system - 30);
            expected.umax = std::to_string(system + 30);
        }
        // The factory configuration has these two signal boxes ticked; without them the encoded
        // text would differ in the signal line.
        tick(expected, "portx_01");
        tick(expected, "port2_byte2_40");
        // The whole text is compared, so the header, the signal line and the line ends must all
        // match what the codec produces.
        QCOMPARE(run.out, configFileText(encodeConfigLines(expected)));
        // value(1) is the field line, the second line of the file. It yields an empty string when
        // the output is shorter, so a short output fails the comparison instead of crashing. This
        // pins the literal text independently of the codec.
        QCOMPARE(QString::fromStdString(run.out).split("\r\n").value(1), fieldLine);
    }

    void loadWithOutputFileWritesTheSameFile()
    {
        auto supply = startSupply(supplyModel(0x85));
        QTemporaryDir dir;
        const std::string path = dir.filePath("supply.txt").toStdString();
        // The file exists beforehand, so the comparison below also shows that -o replaces the old
        // content and does not append to it.
        std::ofstream(path) << "an older file\n";
        const CtlRun toFile = runCtl({"load", "--port", supply->devicePath(), "-o", path});
        QCOMPARE(toFile.status, 0);
        // With -o the configuration goes only to the file; nothing is printed.
        QVERIFY(toFile.out.empty());
        const CtlRun toStdout = runCtl({"load", "--port", supply->devicePath()});
        // The file is read in binary so its \r\n line ends compare byte for byte with the text
        // printed by a second load of the same supply.
        std::ifstream in(path, std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(in)), {});
        QCOMPARE(written, toStdout.out);
        // Only the file itself is left, no temporary beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"supply.txt"});
    }

    void sendWritesAndVerifies()
    {
        auto supply = startSupply(supplyModel(0x85));
        QTemporaryDir dir;
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());
        const CtlRun run = runCtl({"send", file, "--port", supply->devicePath()});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, std::string());

        // These are the values in the simulated supply's memory after the write. pgood of 21.6 V
        // is kept in tenths as 216. umin and umax are kept as offsets from the mains system, as
        // 460 and 540 V become -40 and +40 on 500 V in the errors test. The signal boxes are five
        // bytes, 0, 64, 128, 0 and 128 in decimal.
        const StoredConfig stored = supply->storedConfig();
        QCOMPARE(stored.operatingHours, 8760u);
        QCOMPARE(int(stored.powerGoodTenths), 216);
        QCOMPARE(int(stored.switchOffTime), 30);
        QCOMPARE(stored.programmingAllowed, false);
        QCOMPARE(stored.inputMinOffset, -40);
        QCOMPARE(stored.inputMaxOffset, 40);
        QCOMPARE(stored.signalBytes, (std::array<std::uint8_t, 5>{0x00, 0x40, 0x80, 0x00, 0x80}));

        QList<RequestKind> kinds;
        for (const Request& r : supply->requests())
            kinds << r.kind;
        // The tool identifies before writing, then identifies again and reads out to compare what
        // was stored with what was sent.
        QCOMPARE(kinds, (QList<RequestKind>{RequestKind::Identification, RequestKind::Write,
                                            RequestKind::Identification, RequestKind::ReadOut}));
    }

    void sendWithoutVerifyDoesNotReadBack()
    {
        auto supply = startSupply(supplyModel(0x85));
        QTemporaryDir dir;
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());
        const CtlRun run = runCtl({"send", "--no-verify", file, "--port", supply->devicePath()});
        QCOMPARE(run.status, 0);
        // With --no-verify only the identification and the write are sent, and the write still
        // lands.
        QCOMPARE(supply->requests().size(), std::size_t(2));
        QCOMPARE(supply->storedConfig().operatingHours, 8760u);
    }

    // An identification answer that runs on into a read-out of other hours:
    // the file holds the hours of the read-out that answers the request.
    void loadTakesTheReadOutThatAnswersTheRequest()
    {
        StoredConfig stored;
        stored.operatingHours = 12345;
        // The supply holds 12345 hours, but under StaleReadOut its identification answer runs on
        // into a read-out of other hours. A tool that took the first read-out it saw would write
        // those other hours.
        auto supply = startSupply(supplyModel(0x85), stored, {Fault::StaleReadOut, 0, 40});
        const CtlRun run = runCtl({"load", "--port", supply->devicePath()});
        QCOMPARE(run.status, 0);
        // Hours are written as six digits, so 12345 appears as 012345 at the start of the field
        // line.
        QVERIFY2(QString::fromStdString(run.out).split("\r\n").value(1).startsWith("012345,"),
                 run.out.c_str());
    }

    void verificationFailsWhenTheSupplyStoresSomethingElse()
    {
        FaultPlan faults;
        // StoreOther makes the supply keep something other than what was sent; the expected
        // message shows 8761 h read back against 8760 h sent.
        faults.fault = Fault::StoreOther;
        auto supply = startSupply(supplyModel(0x85), {}, faults);
        QTemporaryDir dir;
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());
        const CtlRun run = runCtl({"send", file, "--port", supply->devicePath()});
        // A failed verification gives status 1, and the report lists only the field that differs.
        QCOMPARE(run.status, 1);
        const QString err = QString::fromStdString(run.err);
        QVERIFY2(err.contains("verification failed"), run.err.c_str());
        QVERIFY2(err.contains("bst (operating-hours signal)  8760 h | 8761 h"), run.err.c_str());
        QVERIFY2(err.contains("1 field differs (sent | read back)"), run.err.c_str());
    }

    void diffAgainstTheSupply_data()
    {
        QTest::addColumn<bool>("changeFile");
        QTest::addColumn<int>("status");
        QTest::newRow("same") << false << 0;
        QTest::newRow("two fields differ") << true << 1;
    }
    void diffAgainstTheSupply()
    {
        QFETCH(bool, changeFile);
        QFETCH(int, status);
        auto supply = startSupply(supplyModel(0x85));
        QTemporaryDir dir;
        const std::string loaded = dir.filePath("loaded.txt").toStdString();
        // The baseline is a load of the same supply, so the unchanged row must compare equal.
        QCOMPARE(runCtl({"load", "--port", supply->devicePath(), "-o", loaded}).status, 0);
        std::string file = loaded;
        if (changeFile) {
            ctl::ConfigView view;
            QVERIFY(ctl::readConfigView(loaded, view).ok());
            // The supply's umax is 430 V (400+30 for 0x85). Changing it to 455 and ticking one
            // more box makes exactly two fields differ.
            view.config.umax = "455";
            tick(view.config, "port1_byte1_01");
            file = writeConfigFile(dir, "changed.txt", view.config);
        }
        const CtlRun run = runCtl({"diff", file, "--port", supply->devicePath()});
        // diff returns 0 when nothing differs and 1 when any field does.
        QCOMPARE(run.status, status);
        const QString out = QString::fromStdString(run.out);
        if (!changeFile) {
            QCOMPARE(out, "no differences\n");
            return;
        }
        // The heading gives the count and the column order, with the supply first and the file
        // second.
        QVERIFY2(out.startsWith("2 fields differ (supply | "), run.out.c_str());
        // " +" allows for the column padding between the field name and the values.
        QVERIFY2(out.contains(
                     QRegularExpression("umax \\(upper input-voltage limit\\) +430 V \\| 455 V")),
                 run.out.c_str());
        QVERIFY2(
            out.contains(QRegularExpression(
                "port1_byte1_01 \\(Port1: input voltage above umax\\) +not ticked \\| ticked")),
            run.out.c_str());
    }
};

QTEST_GUILESS_MAIN(TestCtlDevice)
#include "test_ctl_device.moc"
