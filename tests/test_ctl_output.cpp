// Where ro400ctl's results go: standard output that cannot be written is an
// error, "-o -" is standard output, a FIFO given to -o is written and not
// replaced, a full disk leaves the old file, and a FIFO or device given as
// a configuration file is read as a stream, bounded as a file is.
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "tests/ctl_harness.h"
#include "tests/file_size_limit.h"

using namespace ro400;
using namespace ro400::sim;

namespace {

constexpr int kWaitMs = 20000;

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string makeFifo(const QTemporaryDir& dir, const char* name)
{
    const std::string path = dir.filePath(name).toStdString();
    if (::mkfifo(path.c_str(), 0600) != 0)
        qFatal("mkfifo failed");
    return path;
}

// Writes text into a FIFO once a reader opens it, on a thread of its own.
// release() lets a writer go whose reader never came.
class FifoWriter {
public:
    FifoWriter(std::string path, std::string text)
        : path_(std::move(path)), thread_([this, text] {
              const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
              if (fd >= 0) {
                  [[maybe_unused]] const ssize_t n = ::write(fd, text.data(), text.size());
                  ::close(fd);
              }
          })
    {
    }
    ~FifoWriter()
    {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        thread_.join();
        if (fd >= 0)
            ::close(fd);
    }

private:
    std::string path_;
    std::thread thread_;
};

}  // namespace

class TestCtlOutput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A FIFO whose reader left must not end the test.
        std::signal(SIGPIPE, SIG_IGN);
    }

    // Every command's printed result, and --help and --version, into a
    // device that refuses every write.
    void unwritableStandardOutputIsAnError_data()
    {
        QTest::addColumn<QStringList>("args");  // PORT: the supply; FILE, OTHER: two files
        QTest::newRow("help") << QStringList{"--help"};
        QTest::newRow("version") << QStringList{"--version"};
        QTest::newRow("ports") << QStringList{"ports", "--map", "COM1=PORT"};
        QTest::newRow("ports --json") << QStringList{"ports", "--json", "--map", "COM1=PORT"};
        QTest::newRow("scan") << QStringList{"scan", "--map", "COM1=PORT"};
        QTest::newRow("identify") << QStringList{"identify", "--port", "PORT"};
        QTest::newRow("identify --json") << QStringList{"identify", "--json", "--port", "PORT"};
        QTest::newRow("load") << QStringList{"load", "--port", "PORT"};
        QTest::newRow("load -o -") << QStringList{"load", "--port", "PORT", "-o", "-"};
        QTest::newRow("load --json") << QStringList{"load", "--json", "--port", "PORT"};
        QTest::newRow("load -o /dev/full")
            << QStringList{"load", "--port", "PORT", "-o", "/dev/full"};
        QTest::newRow("diff of two files") << QStringList{"diff", "FILE", "OTHER"};
        QTest::newRow("diff with the supply") << QStringList{"diff", "FILE", "--port", "PORT"};
        QTest::newRow("send") << QStringList{"send", "FILE", "--port", "PORT"};
        QTest::newRow("station") << QStringList{"station", "FILE",    "--port",
                                                "PORT",    "--count", "1"};
    }
    void unwritableStandardOutputIsAnError()
    {
        QFETCH(QStringList, args);
        auto supply = startSupply(supplyModel(0x85));
        QTemporaryDir dir;
        ConfigSnapshot other = plantConfig();
        other.bst = "1000";
        const std::map<QString, std::string> stands{
            {"PORT", supply->devicePath()},
            {"FILE", writeConfigFile(dir, "plant.txt", plantConfig())},
            {"OTHER", writeConfigFile(dir, "other.txt", other)}};
        for (QString& a : args)
            if (stands.count(a))
                a = QString::fromStdString(stands.at(a));
            else if (a.startsWith("COM1="))
                a = "COM1=" + QString::fromStdString(supply->devicePath());

        QProcess program;
        program.setStandardOutputFile("/dev/full");
        program.start(RO400CTL, args);
        QVERIFY(program.waitForFinished(kWaitMs));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 2, qPrintable(err));
        QVERIFY2(err.contains("No space left on device"), qPrintable(err));
    }

    void dashIsStandardOutput()
    {
        auto supply = startSupply(supplyModel(0x85), {8760});
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const CtlRun dash = runCtl({"load", "--port", supply->devicePath(), "-o", "-"});
        const CtlRun plain = runCtl({"load", "--port", supply->devicePath()});
        QDir::setCurrent(before);
        QCOMPARE(dash.status, 0);
        QVERIFY2(dash.out.find("8760") != std::string::npos, dash.out.c_str());
        QCOMPARE(dash.out, plain.out);
        QVERIFY(!QFileInfo::exists(dir.filePath("-")));
    }

    // A FIFO stays a FIFO and its reader gets the file.
    void outputIntoAFifoIsWrittenNotReplaced()
    {
        auto supply = startSupply(supplyModel(0x85), {8760});
        QTemporaryDir dir;
        const std::string fifo = makeFifo(dir, "results");
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
        const CtlRun run = runCtl({"load", "--port", supply->devicePath(), "-o", fifo});
        std::string received(8192, '\0');
        const ssize_t n = ::read(reader, received.data(), received.size());
        ::close(reader);
        QCOMPARE(run.status, 0);
        QVERIFY(n > 0);
        received.resize(std::size_t(n));
        QCOMPARE(received, runCtl({"load", "--port", supply->devicePath()}).out);
        struct stat st {};
        QCOMPARE(::stat(fifo.c_str(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }

    // The disk fills while the file is written: the old file stays whole.
    void fullDiskKeepsTheOldFile()
    {
        auto supply = startSupply(supplyModel(0x85), {8760});
        QTemporaryDir dir;
        const std::string path = writeConfigFile(dir, "supply.txt", plantConfig());
        const std::string old = fileText(path);
        CtlRun run;
        {
            // Room for the port's lock file (eleven bytes), not for the
            // configuration file.
            FileSizeLimit limit(32);
            run = runCtl({"load", "--port", supply->devicePath(), "-o", path});
        }
        QVERIFY2(run.status == 2, run.err.c_str());
        QVERIFY2(run.err.find("cannot write " + path) != std::string::npos, run.err.c_str());
        QCOMPARE(fileText(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"supply.txt"});
    }

    // diff, send and station read the configuration file the same way.
    void fifoAsConfigurationFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("printed");
        QTest::newRow("diff with a file") << "diff" << 0 << "no differences";
        QTest::newRow("send") << "send" << 0 << "configuration written and verified";
        QTest::newRow("station") << "station" << 0 << "1 unit: 1 passed, 0 failed";
    }
    void fifoAsConfigurationFile()
    {
        QFETCH(QString, command);
        QFETCH(int, status);
        QFETCH(QString, printed);
        auto supply = startSupply(supplyModel(0x85));
        QTemporaryDir dir;
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());
        const std::string fifo = makeFifo(dir, "plant-fifo");
        std::vector<std::string> args{command.toStdString(), fifo};
        if (command == "diff")
            args.push_back(file);
        else
            args.insert(args.end(), {"--port", supply->devicePath()});
        if (command == "station")
            args.insert(args.end(), {"--count", "1"});
        CtlRun run;
        {
            FifoWriter writer(fifo, fileText(file));
            run = runCtl(args);
        }
        QVERIFY2(run.status == status, run.err.c_str());
        QVERIFY2(QString::fromStdString(run.out).contains(printed), run.out.c_str());
        if (command != "diff")
            QCOMPARE(supply->storedConfig().operatingHours, 8760u);
    }

    // Devices and folders end at once with the file error a file would get.
    void specialFilesAreBounded_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("endless zeros") << "/dev/zero"
                                       << "is not a configuration file";
        QTest::newRow("empty device") << "/dev/null"
                                      << "is not a configuration file";
        QTest::newRow("folder") << "/tmp"
                                << "cannot read /tmp: Is a directory";
    }
    void specialFilesAreBounded()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const std::string file = writeConfigFile(dir, "plant.txt", plantConfig());
        const CtlRun run = runCtl({"diff", path.toStdString(), file});
        QCOMPARE(run.status, 2);
        QVERIFY2(QString::fromStdString(run.err).contains(message), run.err.c_str());
    }

    // -o through a symbolic link writes where the link leads; a target that
    // cannot be written is an error, and the link stays as it was.
    void outputThroughALink_data()
    {
        QTest::addColumn<QString>("target");  // where the link leads, in the test's folder
        QTest::addColumn<bool>("existing");   // the target is there before
        QTest::addColumn<int>("status");
        QTest::newRow("to a file") << "old.txt" << true << 0;
        QTest::newRow("to a file not there yet") << "new.txt" << false << 0;
        QTest::newRow("to a link to a file not there yet") << "chain" << false << 0;
        QTest::newRow("into a missing folder") << "missing/new.txt" << false << 2;
    }
    void outputThroughALink()
    {
        QFETCH(QString, target);
        QFETCH(bool, existing);
        QFETCH(int, status);
        auto supply = startSupply(supplyModel(0x85), {8760});
        QTemporaryDir dir;
        const QString link = dir.filePath("results.txt");
        if (existing)
            writeConfigFile(dir, target.toStdString(), plantConfig());
        if (target == "chain") {
            QVERIFY(QFile::link(dir.filePath("final.txt"), dir.filePath("chain")));
            target = "final.txt";
            QVERIFY(QFile::link(dir.filePath("chain"), link));
        } else {
            QVERIFY(QFile::link(dir.filePath(target), link));
        }
        const QString linkedTo = QFile::symLinkTarget(link);

        const CtlRun run = runCtl({"load", "--port", supply->devicePath(), "-o", link.toStdString()});

        QVERIFY2(run.status == status, run.err.c_str());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFile::symLinkTarget(link), linkedTo);
        const std::string written = dir.filePath(target).toStdString();
        if (status == 0) {
            QCOMPARE(fileText(written), runCtl({"load", "--port", supply->devicePath()}).out);
        } else {
            QVERIFY2(run.err.find("cannot write " + link.toStdString()) != std::string::npos,
                     run.err.c_str());
            QVERIFY(!QFileInfo::exists(QString::fromStdString(written)));
        }
    }
};

QTEST_GUILESS_MAIN(TestCtlOutput)
#include "test_ctl_output.moc"
