// ro400ctl's exit statuses and messages: each failure names its cause, and
// a file that fails the field checks is refused before any byte is sent.
#include <QRegularExpression>
#include <QSerialPort>

#include "tests/ctl_harness.h"

using namespace ro400;
using namespace ro400::sim;

class TestCtlErrors : public QObject {
    Q_OBJECT

private slots:
    // Each row injects one fault into the simulated line. Faults in the exchange itself end with
    // status 3. A write the supply answers with 02 instead of 01 ends with status 1. Only send
    // needs a configuration file, so only that row gets one.
    void lineFailures_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("silent supply")
            << int(Fault::Silence) << "identify" << 3 << "no answer from the supply";
        QTest::newRow("disturbed identification")
            << int(Fault::WrongCheck) << "identify" << 3
            << "wrong check byte in the identification answer";
        QTest::newRow("garbage") << int(Fault::Garbage) << "load" << 3 << "wrong check byte";
        // Split breaks the reply with a pause; the tool reports only the 2 bytes that arrived
        // before it and treats the answer as incomplete.
        QTest::newRow("reply cut by a pause")
            << int(Fault::Split) << "load" << 3 << "incomplete identification answer (2 bytes)";
        QTest::newRow("write refused")
            << int(Fault::BadAck) << "send" << 1
            << "the supply refused the configuration (answer 02 instead of 01)";
    }
    void lineFailures()
    {
        QFETCH(int, fault);
        QFETCH(QString, command);
        QFETCH(int, status);
        QFETCH(QString, message);
        FaultPlan faults;
        // The fault travels through the table as an int and is cast back to Fault here.
        faults.fault = Fault(fault);
        auto supply = startSupply(supplyModel(0x85), {}, faults);
        QTemporaryDir dir;
        std::vector<std::string> args{command.toStdString()};
        // The file goes right after the command. --port is appended last for every command, so the
        // argument order matches the other tests.
        if (command == "send")
            args.push_back(writeConfigFile(dir, "plant.txt", plantConfig()));
        args.insert(args.end(), {"--port", supply->devicePath()});
        const CtlRun run = runCtl(args);
        QCOMPARE(run.status, status);
        QVERIFY2(QString::fromStdString(run.err).contains(message), run.err.c_str());
        // No row prints anything on stdout, so a failed load leaves nothing that could be taken
        // for a configuration file.
        QVERIFY(run.out.empty());
    }

    void retriesUntilTheSupplyAnswers()
    {
        // Three silent replies, then answers: the retry cycle gets through.
        FaultPlan faults;
        faults.fault = Fault::Silence;
        // count limits the silence to the first three requests; after that the supply answers
        // normally.
        faults.count = 3;
        auto supply = startSupply(supplyModel(0x85), {}, faults);
        // --trace writes each exchange to stderr, which is what this test reads.
        const CtlRun run = runCtl({"load", "--trace", "--port", supply->devicePath()}, 15);
        QCOMPARE(run.status, 0);
        const QString trace = QString::fromStdString(run.err);
        // Each "-> FF FF" line is one attempt, so four of them are the three unanswered attempts
        // plus the one that gets through.
        QCOMPARE(trace.count("-> FF FF"), 4);
        QVERIFY2(trace.contains("retry 3 of 15"), run.err.c_str());
        // A received line starts with the elapsed milliseconds, then the bytes, and ends with a
        // newline.
        QVERIFY2(trace.contains(QRegularExpression("\\d+ ms <- E4 03 85 62\\n")), run.err.c_str());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Every row here must end with status 2 and a message naming the problem.
        QTest::newRow("no command") << QStringList{} << "no command given";
        QTest::newRow("unknown command") << QStringList{"flash"} << "unknown command 'flash'";
        QTest::newRow("port missing") << QStringList{"identify"} << "--port is missing";
        QTest::newRow("send without file")
            << QStringList{"send", "--port", "COM1"} << "exactly one";
        QTest::newRow("diff with one file")
            << QStringList{"diff", "a.txt"} << "second file or --port";
        // COM21 is out of range inside --map too, and the message then shows the expected
        // COMn=DEVICE form.
        QTest::newRow("bad map") << QStringList{"identify", "--map", "COM21=/dev/x"}
                                 << "--map needs COMn=DEVICE";
        QTest::newRow("bad system")
            << QStringList{"send", "a", "--port", "COM1", "--system", "450"} << "--system must be";
        QTest::newRow("COM out of range")
            << QStringList{"identify", "--port", "COM21"} << "COM numbers go from 1 to 20";
        // --wait takes whole seconds from 0 to 86400. A negative number, words, 86401 and a
        // missing value are each refused. The first row pins the full message, including the
        // quoted value.
        QTest::newRow("negative wait")
            << QStringList{"load", "--port", "COM1", "--wait", "-1"}
            << "--wait must be a whole number of seconds from 0 to 86400, not '-1'";
        QTest::newRow("wait in words")
            << QStringList{"load", "--port", "COM1", "--wait=five"}
            << "--wait must be a whole number of seconds";
        QTest::newRow("wait longer than a day")
            << QStringList{"send", "a.txt", "--port", "COM1", "--wait", "86401"}
            << "--wait must be a whole number of seconds";
        QTest::newRow("wait without seconds")
            << QStringList{"identify", "--port", "COM1", "--wait"} << "--wait needs a value";
        // -o and --output count as one option, so giving both is a repeat even though the names
        // differ.
        QTest::newRow("two files to write")
            << QStringList{"load", "--port", "COM1", "-o", "a.txt", "--output", "b.txt"}
            << "-o may be given only once";
        // The spaced form and the = form of --log count as two uses of the same option.
        QTest::newRow("two logs")
            << QStringList{"station", "a.txt", "--port", "COM1", "--log", "a.jsonl", "--log=b.jsonl"}
            << "--log may be given only once";
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const CtlRun run = runCtl(ctlArgs(args));
        QCOMPARE(run.status, 2);
        QVERIFY2(QString::fromStdString(run.err).contains(message), run.err.c_str());
    }

    // Every command refuses an option that does nothing for it in the same
    // words, before anything is opened.
    void optionThatDoesNotApply_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // The message names the option as written, the command, and every command the option
        // belongs to.
        QTest::newRow("--system on load")
            << QStringList{"load", "--port", "COM1", "--system", "500"}
            << "--system does not apply to load; --system belongs to send and station";
        QTest::newRow("--no-verify on diff")
            << QStringList{"diff", "a.txt", "b.txt", "--no-verify"}
            << "--no-verify does not apply to diff; --no-verify belongs to send";
        QTest::newRow("--no-verify on station")
            << QStringList{"station", "a.txt", "--port", "COM1", "--no-verify"}
            << "--no-verify does not apply to station; --no-verify belongs to send";
        QTest::newRow("--json on send")
            << QStringList{"send", "a.txt", "--port", "COM1", "--json"}
            << "--json does not apply to send; --json belongs to identify, load, diff, ports "
               "and scan";
        QTest::newRow("--json on station")
            << QStringList{"station", "a.txt", "--port", "COM1", "--json"}
            << "--json does not apply to station";
        QTest::newRow("-o on identify") << QStringList{"identify", "--port", "COM1", "-o", "x"}
                                        << "-o does not apply to identify; -o belongs to load";
        // The message keeps the long name --output as it was typed instead of turning it into -o.
        QTest::newRow("--output named as written")
            << QStringList{"send", "a.txt", "--port", "COM1", "--output=x"}
            << "--output does not apply to send; --output belongs to load";
        // "-" as the -o value does not change the refusal for diff.
        QTest::newRow("-o - on diff")
            << QStringList{"diff", "a.txt", "b.txt", "-o", "-"} << "-o does not apply to diff";
        QTest::newRow("--log on send")
            << QStringList{"send", "a.txt", "--port", "COM1", "--log", "u.jsonl"}
            << "--log does not apply to send; --log belongs to station";
        QTest::newRow("--count on scan")
            << QStringList{"scan", "--count", "2"} << "--count does not apply to scan";
        QTest::newRow("--port on ports")
            << QStringList{"ports", "--port", "COM1"}
            << "--port does not apply to ports; --port belongs to identify, load, send, diff "
               "and station";
        QTest::newRow("--trace on ports")
            << QStringList{"ports", "--trace"} << "--trace does not apply to ports";
        QTest::newRow("--wait on station")
            << QStringList{"station", "a.txt", "--port", "COM1", "--wait", "3"}
            << "--wait does not apply to station; --wait belongs to identify, load, send and diff";
        QTest::newRow("--wait on scan")
            << QStringList{"scan", "--wait", "3"} << "--wait does not apply to scan";
        // Both --count and --system are wrong for identify; only --count, the first on the command
        // line, is named.
        QTest::newRow("the first one is named")
            << QStringList{"identify", "--port", "COM1", "--count", "2", "--system", "500"}
            << "--count does not apply to identify";
    }
    void optionThatDoesNotApply()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const CtlRun run = runCtl(ctlArgs(args));
        QCOMPARE(run.status, 2);
        // A shortened row names only the start; the rest is pinned in others.
        const QString err = QString::fromStdString(run.err);
        QVERIFY2(err == message || err.startsWith(message + "; "), run.err.c_str());
    }

    // The options a command does take pass the same table.
    void optionsThatApply_data()
    {
        QTest::addColumn<QStringList>("args");
        // Each row combines every option the refusal messages above list for that command, so the
        // accepting and refusing sides describe the same assignment of options to commands.
        QTest::newRow("load") << QStringList{"load",   "--port",  "COM1",  "-o",         "-",
                                             "--json", "--trace", "--map", "COM1=/dev/x"};
        QTest::newRow("send") << QStringList{"send",        "a.txt",    "--port", "COM1",
                                             "--no-verify", "--system", "500",    "--trace"};
        QTest::newRow("station") << QStringList{"station", "a.txt",   "--port", "COM1",     "--log",
                                                "u.jsonl", "--count", "2",      "--system", "445"};
        QTest::newRow("diff") << QStringList{"diff", "a.txt", "b.txt", "--json", "--trace"};
        QTest::newRow("waits") << QStringList{"identify", "--port", "COM1", "--wait", "0"};
        QTest::newRow("send waits") << QStringList{"send", "a.txt", "--port", "COM1", "--wait=30"};
        QTest::newRow("ports") << QStringList{"ports", "--json", "--map", "COM1=/dev/x"};
        QTest::newRow("scan") << QStringList{"scan", "--json", "--trace"};
    }
    void optionsThatApply()
    {
        QFETCH(QStringList, args);
        // Only the parser runs: no port is opened and no file is read, so COM1 and a.txt need not
        // exist.
        const ctl::CtlOptions options = ctl::parseCtlOptions(ctlArgs(args));
        QVERIFY2(options.error.empty(), options.error.c_str());
    }

    void portMissing()
    {
        // A path that does not exist gives status 3 and the full message with both hints.
        const CtlRun run = runCtl({"identify", "--port", "/dev/ro400-no-such-port"});
        QCOMPARE(run.status, 3);
        QCOMPARE(run.err,
                 std::string("ro400ctl: port /dev/ro400-no-such-port does not exist: check the "
                             "port name and that the serial adapter is plugged in\n"));
    }

    void comNamesFollowTheMap()
    {
        auto supply = startSupply(supplyModel(0x85));
        // The lower-case com7 still finds the COM7 entry of --map, so the tool opens the
        // pseudo-terminal.
        const CtlRun run =
            runCtl({"identify", "--port", "com7", "--map", "COM7=" + supply->devicePath()});
        QCOMPARE(run.status, 0);
        QVERIFY(QString::fromStdString(run.out).startsWith("model: KTM 400/24-10"));
    }

    void portHeldByAnotherProgram()
    {
        auto supply = startSupply(supplyModel(0x85));
        // This process opens the pseudo-terminal first and keeps it open until the test ends, so
        // the tool finds it busy.
        QSerialPort holder(QString::fromStdString(supply->devicePath()));
        QVERIFY(holder.open(QIODevice::ReadWrite));
        const CtlRun run = runCtl({"identify", "--port", supply->devicePath()});
        QCOMPARE(run.status, 3);
        QVERIFY2(QString::fromStdString(run.err).contains("is held by another program"),
                 run.err.c_str());
        // The tool fails at opening, so not a single request reaches the supply.
        QVERIFY(supply->requests().empty());
    }

    void notASerialPort()
    {
        QTemporaryDir dir;
        // The path is a regular file: it exists, so the refusal is about its kind and not a
        // missing port.
        const std::string path = writeConfigFile(dir, "plant.txt", plantConfig());
        const CtlRun run = runCtl({"identify", "--port", path});
        QCOMPARE(run.status, 3);
        QVERIFY2(QString::fromStdString(run.err).contains("is not a serial port"), run.err.c_str());
    }

    // Refused by the complete check before the port is opened: the supply
    // never hears a byte.
    void invalidFieldRefusedBeforeSending_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // pgood is allowed from 18.0 to 25.0 V, so 17.9 and 25.1 fall just outside. umin is
        // allowed from 340 to 400 V and umax from 400 to 480 V, both for the 400 V system.
        QTest::newRow("pgood too low")
            << "pgood"
            << "17.9"
            << "invalid field pgood (power-good threshold) \"17.9\": allowed 18.0 to 25.0 V";
        QTest::newRow("pgood too high") << "pgood"
                                        << "25.1"
                                        << "allowed 18.0 to 25.0 V";
        // The window's field empties a text with a wrong separator at once.
        QTest::newRow("pgood with a letter for the separator")
            << "pgood"
            << "21x6"
            << "invalid field pgood (power-good threshold) \"21x6\": allowed 18.0 to 25.0 V";
        // 401 is one volt above the top of umin's 340 to 400 V window.
        QTest::newRow("umin above the 400 V window")
            << "umin"
            << "401"
            << "invalid field umin (lower input-voltage limit) \"401\": allowed 340 to 400 V "
               "(limits for the 400 V system)";
        // 399 is one volt below the bottom of umax's 400 to 480 V window.
        QTest::newRow("umax below the 400 V window") << "umax"
                                                     << "399"
                                                     << "allowed 400 to 480 V";
        // Loaded from an adjustable-output supply: right for its 445 V
        // limits, which only --system 445 checks.
        QTest::newRow("umin of an adjustable-output file")
            << "adjustable umin"
            << "415"
            << "allowed 340 to 400 V (limits for the 400 V system); nothing was sent (the file "
               "is for an adjustable-output supply: give --system 445)";
    }
    void invalidFieldRefusedBeforeSending()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ConfigSnapshot config = plantConfig();
        const std::string text = value.toStdString();
        if (field == "pgood")
            config.pgood = text;
        else if (field == "umin")
            config.umin = text;
        else if (field == "adjustable umin") {
            // Clearing outputFixed marks the file as coming from an adjustable-output supply,
            // which produces the added --system 445 hint.
            config.outputFixed = false;
            config.umin = text;
        }
        else if (field == "umax")
            config.umax = text;
        else
            config.bst = text;
        // The supply is started so that the test can show it stays silent when the tool refuses.
        auto supply = startSupply(supplyModel(0x85));
        QTemporaryDir dir;
        // The codec writes the power-good text as a number; the file on
        // disk holds the text as it stands.
        const std::string file = writeConfigFile(dir, "bad.txt", config);
        // The first comma in the file ends the hours field. The four characters after it are the
        // pgood text the codec wrote, such as 21.6, and they are replaced by the row's
        // four-character value, such as 21x6, which the codec itself would never write.
        if (field == "pgood") {
            std::ifstream in(file, std::ios::binary);
            std::string content(std::istreambuf_iterator<char>(in), {});
            content.replace(content.find(",") + 1, 4, text);
            std::ofstream(file, std::ios::binary) << content;
        }
        const CtlRun run = runCtl({"send", file, "--port", supply->devicePath()});
        // A refused field gives status 2, the same as a usage error, because the tool stops before
        // opening the port.
        QCOMPARE(run.status, 2);
        QVERIFY2(QString::fromStdString(run.err).contains(message), run.err.c_str());
        QVERIFY2(QString::fromStdString(run.err).contains("nothing was sent"), run.err.c_str());
        // The supply is asked to wait for a first request, and it must report that none came.
        QVERIFY(!supply->waitForRequests(1, 100));
    }

    void fileOfTheOtherMainsSystemIsRefused()
    {
        // A 400 V file to a fixed supply with line monitor on 500 V.
        auto supply = startSupply(supplyModel(0x87));
        QTemporaryDir dir;
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());
        const CtlRun run = runCtl({"send", file, "--port", supply->devicePath()});
        // The file passes the field checks for 400 V, so the tool only refuses after identifying
        // the supply; this gives status 1.
        QCOMPARE(run.status, 1);
        QVERIFY2(QString::fromStdString(run.err).contains(
                     "wrong mains system: the supply reports a 500 V system"),
                 run.err.c_str());
        QCOMPARE(supply->requests().size(), std::size_t(1));  // the identification only
        // The stored configuration still equals a default StoredConfig, so nothing was written.
        QCOMPARE(supply->storedConfig(), StoredConfig{});
    }

    void fileForTheSupplysSystemGoesThrough()
    {
        auto supply = startSupply(supplyModel(0x87));
        ConfigSnapshot config = plantConfig();
        // 460 and 540 lie outside the 400 V windows (340 to 400 and 400 to 480), but fit a 500 V
        // system.
        config.umin = "460";
        config.umax = "540";
        QTemporaryDir dir;
        const std::string file = writeConfigFile(dir, "plant500.txt", config);
        // Without --system the limits are checked for 400 V and refused.
        QCOMPARE(runCtl({"send", file, "--port", supply->devicePath()}).status, 2);
        const CtlRun run =
            runCtl({"send", file, "--system", "500", "--port", supply->devicePath()});
        QCOMPARE(run.status, 0);
        // The offsets are taken from 500: 460-500 = -40 and 540-500 = +40.
        QCOMPARE(supply->storedConfig().inputMinOffset, -40);
        QCOMPARE(supply->storedConfig().inputMaxOffset, 40);
    }

    void fileErrors_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // A file without the expected header is refused as a whole before any field is read.
        QTest::newRow("not a configuration file")
            << QByteArray("hello\r\n") << "is not a configuration file";
        // The ";" after the uab value 030 takes the place of the comma, so the uab field cannot be
        // read.
        QTest::newRow("wrong separator")
            << QByteArray("config\r\n008760,21.6,0,030;1,360,440,0,1,--;\r\n000,064,128,000,128;"
                          "\r\nAE081DDD12F256\r\n")
            << "cannot read uab";
    }
    void fileErrors()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const std::string path = dir.filePath("f.txt").toStdString();
        std::ofstream(path, std::ios::binary) << content.toStdString();
        // The file is diffed against itself, so a failure can only come from reading it, never
        // from a difference.
        const CtlRun run = runCtl({"diff", path, path});
        QCOMPARE(run.status, 2);
        QVERIFY2(QString::fromStdString(run.err).contains(message), run.err.c_str());
        // A file that does not exist fails with status 2 before /dev/null is used as a port.
        const CtlRun missing =
            runCtl({"send", dir.filePath("none.txt").toStdString(), "--port", "/dev/null"});
        QCOMPARE(missing.status, 2);
        QVERIFY2(QString::fromStdString(missing.err).contains("cannot read"), missing.err.c_str());
    }

    void diffOfTwoFiles_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("listed");
        QTest::newRow("same") << "" << 0 << "no differences\n";
        // plantConfig has pgood 21.6 V; the changed file shows 24.0 V.
        QTest::newRow("pgood") << "pgood" << 1 << "pgood (power-good threshold)  21.6 V | 24.0 V";
        QTest::newRow("over-current mode")
            << "fus" << 1 << "fus (over-current behaviour)  constant current | fuse mode / hiccup";
        QTest::newRow("output variant and set point")
            << "output" << 1 << "output voltage set point  - | 25.5 V";
    }
    void diffOfTwoFiles()
    {
        QFETCH(QString, change);
        QFETCH(int, status);
        QFETCH(QString, listed);
        ConfigSnapshot other = plantConfig();
        // "24," with only the separator still reads as 24.0 V in the listing.
        if (change == "pgood")
            other.pgood = "24,";
        else if (change == "fus")
            other.fusIndex = 1;
        else if (change == "output") {
            // Switching to adjustable output with trackBar 255 gives a 25.5 V set point. The
            // fixed-output file lists "-" for it.
            other.outputFixed = false;
            other.trackBar = 255;
        }
        QTemporaryDir dir;
        const std::string a = writeConfigFile(dir, "a.txt", plantConfig());
        const std::string b = writeConfigFile(dir, "b.txt", other);
        // Two files are compared without any port, and the exit status is 0 when they are equal
        // and 1 when any field differs.
        const CtlRun run = runCtl({"diff", a, b});
        QCOMPARE(run.status, status);
        QVERIFY2(QString::fromStdString(run.out).contains(listed), run.out.c_str());
    }
};

QTEST_GUILESS_MAIN(TestCtlErrors)
#include "test_ctl_errors.moc"
