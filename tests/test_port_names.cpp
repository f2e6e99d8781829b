#include <QtTest>

#include "app/command_line.h"

using namespace ro400;

class TestPortNames : public QObject {
    Q_OBJECT
private slots:
    void defaultPathsFollowTheComNumber_data()
    {
        QTest::addColumn<int>("com");
        QTest::addColumn<QString>("path");
        QTest::newRow("COM1") << 1 << "/dev/ttyS0";
        QTest::newRow("COM10") << 10 << "/dev/ttyS9";
        QTest::newRow("COM20") << 20 << "/dev/ttyS19";
    }
    void defaultPathsFollowTheComNumber()
    {
        QFETCH(int, com);
        QFETCH(QString, path);
        QCOMPARE(QString::fromStdString(PortMap().devicePath(com)), path);
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("help");
        QTest::addColumn<int>("com");        // port to look at
        QTest::addColumn<QString>("path");   // where it leads

        QTest::newRow("nothing") << QStringList{} << true << false << 1 << "/dev/ttyS0";
        QTest::newRow("separate value") << QStringList{"--port", "COM3=/dev/ttyUSB0"} << true << false << 3
                                        << "/dev/ttyUSB0";
        QTest::newRow("joined value") << QStringList{"--port=COM20=/dev/pts/7"} << true << false << 20
                                      << "/dev/pts/7";
        QTest::newRow("lower case com") << QStringList{"--port", "com2=/tmp/x"} << true << false << 2 << "/tmp/x";
        QTest::newRow("path with equals") << QStringList{"--port", "COM1=/tmp/a=b"} << true << false << 1
                                          << "/tmp/a=b";
        QTest::newRow("others unchanged") << QStringList{"--port", "COM3=/dev/ttyUSB0"} << true << false << 4
                                          << "/dev/ttyS3";
        QTest::newRow("last one wins") << QStringList{"--port", "COM1=/a", "--port", "COM1=/b"} << true << false
                                       << 1 << "/b";
        QTest::newRow("repeated for two ports")
            << QStringList{"--port", "COM1=/a", "--port", "COM2=/b"} << true << false << 2 << "/b";
        QTest::newRow("help") << QStringList{"--help"} << true << true << 1 << "/dev/ttyS0";
        QTest::newRow("short help") << QStringList{"-h"} << true << true << 1 << "/dev/ttyS0";
        QTest::newRow("version") << QStringList{"--version"} << true << false << 1 << "/dev/ttyS0";

        QTest::newRow("unknown option") << QStringList{"--verbose"} << false << false << 0 << "";
        QTest::newRow("stray word") << QStringList{"COM1=/a"} << false << false << 0 << "";
        QTest::newRow("missing value") << QStringList{"--port"} << false << false << 0 << "";
        QTest::newRow("COM0") << QStringList{"--port", "COM0=/a"} << false << false << 0 << "";
        QTest::newRow("COM21") << QStringList{"--port", "COM21=/a"} << false << false << 0 << "";
        QTest::newRow("signed number") << QStringList{"--port", "COM+1=/a"} << false << false << 0 << "";
        QTest::newRow("no number") << QStringList{"--port", "COM=/a"} << false << false << 0 << "";
        QTest::newRow("no device") << QStringList{"--port", "COM1="} << false << false << 0 << "";
        QTest::newRow("no equals") << QStringList{"--port", "COM1"} << false << false << 0 << "";
        QTest::newRow("not COM") << QStringList{"--port", "TTY1=/a"} << false << false << 0 << "";
        QTest::newRow("trailing junk") << QStringList{"--port", "COM1x=/a"} << false << false << 0 << "";
    }
    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, ok);
        QFETCH(bool, help);
        QFETCH(int, com);
        QFETCH(QString, path);
        std::vector<std::string> argv;
        for (const QString& a : args)
            argv.push_back(a.toStdString());
        const CommandLine line = parseCommandLine(argv);
        QCOMPARE(line.error.empty(), ok);
        if (!ok)
            return;
        QCOMPARE(line.showHelp, help);
        QCOMPARE(QString::fromStdString(line.ports.devicePath(com)), path);
    }

    void helpNamesThePortOption()
    {
        QVERIFY(commandLineHelp("ro400-config").find("--port COMn=DEVICE") != std::string::npos);
    }
};

QTEST_APPLESS_MAIN(TestPortNames)
#include "test_port_names.moc"
