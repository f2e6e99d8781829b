// The bounded reader: line splitting, and files that are huge, binary,
// missing or not regular files at all.
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "disk/config_file_reader.h"

using namespace ro400;

namespace {

// A failed check here returns from this helper only; the calling test goes on and its own checks
// then fail on the missing or short file.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), qint64(data.size()));
}

}  // namespace

class TestConfigFileReader : public QObject {
    Q_OBJECT
private slots:
    // splitConfigLines always yields four entries: lines that are not there come back empty, and
    // only a CR right before an LF is dropped. In the "lone CR stays" row, "a\rb\r\n" gives "a\rb"
    // and "\r\r\n" gives "\r".
    void splitsLines_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\nc\r\nd\r\n")
                               << QStringList{"a", "b", "c", "d"};
        QTest::newRow("LF only") << QByteArray("a\nb\nc\nd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("missing lines empty")
            << QByteArray("config\r\n") << QStringList{"config", "", "", ""};
        QTest::newRow("lines after the fourth ignored")
            << QByteArray("1\n2\n3\n4\n5\n6\n") << QStringList{"1", "2", "3", "4"};
        QTest::newRow("lone CR stays")
            << QByteArray("a\rb\r\n\r\r\n") << QStringList{"a\rb", "\r", "", ""};
        QTest::newRow("empty file") << QByteArray() << QStringList{"", "", "", ""};
    }
    void splitsLines()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, lines);
        const ConfigFileLines got =
            splitConfigLines(std::string_view(data.constData(), data.size()));
        // Only the four returned lines are compared, so the extra lines in the fifth row can only
        // show up as wrong content in these four.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QString::fromStdString(got[i]), lines[i]);
    }

    void cutsLongLines()
    {
        const QByteArray longLine(kConfigLineBound + 100, 'x');
        const QByteArray data = "config\r\n" + longLine + "\r\nthird\r\n" + longLine + "\r\n";
        const ConfigFileLines got =
            splitConfigLines(std::string_view(data.constData(), data.size()));
        QCOMPARE(got[1].size(), kConfigLineBound);
        QCOMPARE(got[2], std::string("third"));
        QCOMPARE(got[3], std::string(kConfigLineBound, 'x'));
    }

    void readsAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ok.txt");
        writeFile(path, "config\r\nline two\r\nline three\r\nAE081DDD12F256\r\nextra\r\n");
        const ConfigFileRead r = readConfigFile(QFile::encodeName(path).toStdString());
        QVERIFY(r.ok);
        QCOMPARE(r.lines[0], std::string("config"));
        QCOMPARE(r.lines[1], std::string("line two"));
        QCOMPARE(r.lines[3], std::string("AE081DDD12F256"));
    }

    void hugeFileReadOnlyToTheBound()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.txt");
        // 8 MiB without a line feed.
        writeFile(path, QByteArray(8 * 1024 * 1024, 'A'));
        const ConfigFileRead r = readConfigFile(QFile::encodeName(path).toStdString());
        QVERIFY(r.ok);
        QVERIFY(r.bytesRead <= kConfigReadBound);
        QCOMPARE(r.lines[0].size(), kConfigLineBound);
        QVERIFY(r.lines[1].empty());
    }

    void binaryFileGivesBoundedLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("binary.bin");
        // Every byte value including NUL; line feeds only every 16 KiB, so
        // the lines are longer than the line bound.
        QByteArray data;
        // Bytes that come out as a line feed are turned into NUL, so the only line feeds are at
        // every 16384th position. That gives lines of 16383 bytes, each of which must be cut to
        // the bound.
        for (unsigned i = 1; i <= 1024u * 1024u; ++i) {
            const char c = static_cast<char>((i * 31u + 7u) % 256u);
            data.append(i % 16384u == 0 ? '\n' : (c == '\n' ? '\0' : c));
        }
        writeFile(path, data);
        const ConfigFileRead r = readConfigFile(QFile::encodeName(path).toStdString());
        QVERIFY(r.ok);
        QVERIFY(r.bytesRead <= kConfigReadBound);
        for (const std::string& line : r.lines)
            QCOMPARE(line.size(), kConfigLineBound);
    }

    // The reader stops after the fourth line feed. bytesRead staying under 8192 shows that the 1
    // MiB tail is not read.
    void stopsAfterFourLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("long.txt");
        writeFile(path, "1\n2\n3\n4\n" + QByteArray(1024 * 1024, 'z'));
        const ConfigFileRead r = readConfigFile(QFile::encodeName(path).toStdString());
        QVERIFY(r.ok);
        QVERIFY(r.bytesRead < 8192);
        QCOMPARE(r.lines[3], std::string("4"));
    }

    // Each row is something the reader must refuse before reading any byte. A FIFO with no writer
    // would block an ordinary open, and /dev/zero never ends.
    void refusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("directory") << "directory";
        QTest::newRow("fifo without writer") << "fifo";
        QTest::newRow("endless device") << "device";
    }
    void refusesWhatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        // This file is never created, so the path stays missing for the "missing" row; the other
        // rows replace it.
        QString path = dir.filePath("missing.txt");
        if (kind == "directory")
            path = dir.path();
        if (kind == "fifo") {
            path = dir.filePath("fifo");
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        if (kind == "device")
            path = "/dev/zero";
        const ConfigFileRead r = readConfigFile(QFile::encodeName(path).toStdString());
        QVERIFY(!r.ok);
        QVERIFY(!r.error.empty());
        // A refusal reports no bytes read, which shows the check happens before any reading.
        QCOMPARE(r.bytesRead, std::size_t(0));
    }
};

// No QApplication is created, because the reader needs no widgets.
QTEST_APPLESS_MAIN(TestConfigFileReader)
#include "test_config_file_reader.moc"
