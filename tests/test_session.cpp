// The session layer both front ends call: the complete check's verdicts, what
// an identification sets up, and a read-out written onto the fields.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/resource.h>

#include "device/identification.h"
#include "device/readout.h"
#include "tests/file_size_limit.h"
#include "tests/hex_bytes.h"
#include "disk/atomic_file.h"
#include "session/complete_check.h"
#include "session/identification_effect.h"
#include "session/readout_snapshot.h"

using namespace ro400;
using namespace ro400::session;
using ro400::disk::writeFileAtomically;

// Registers the verdict list as a meta-type so it can serve as a QTest column.
Q_DECLARE_METATYPE(std::vector<ro400::session::FieldVerdict>)

namespace {

// Every field holds a value that the complete check accepts at 400 V with a line monitor. Each
// completeCheck row then changes one field and compares against the all-valid list.
ConfigSnapshot validConfig()
{
    ConfigSnapshot c;
    c.bst = "8760";
    c.pgood = "21,6";
    c.fusIndex = 0;
    c.uab = "30";
    c.umin = "360";
    c.umax = "440";
    c.lineMonitorPresent = true;
    return c;
}

// Reads the whole file in binary mode, so a written "\r\n" comes back unchanged.
std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Shorthand for one expected verdict; refused defaults to false.
FieldVerdict v(CheckedField field, MarkAction mark, bool refused = false)
{
    return {field, mark, refused};
}

}  // namespace

class TestSession : public QObject {
    Q_OBJECT

private slots:
    void completeCheck_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fusIndex");
        QTest::addColumn<std::vector<FieldVerdict>>("verdicts");
        using F = CheckedField;
        using M = MarkAction;
        // In the all-valid list, bst keeps its mark while the other fields hide theirs. Uab does
        // not appear when its value is valid.
        const std::vector<FieldVerdict> ok{v(F::Bst, M::Keep), v(F::Pgood, M::Hide),
                                           v(F::Fus, M::Hide), v(F::Umin, M::Hide),
                                           v(F::Umax, M::Hide)};
        QTest::newRow("all valid") << ""
                                   << "" << 0 << ok;
        // Copies ok and replaces the verdict for the same field, keeping the order. A field
        // missing from ok, such as Uab, cannot be added this way, so the uab rows use their own
        // lists.
        auto with = [&](FieldVerdict changed) {
            std::vector<FieldVerdict> list = ok;
            for (FieldVerdict& x : list)
                if (x.field == changed.field)
                    x = changed;
            return list;
        };
        QTest::newRow("bst empty") << "bst"
                                   << "" << 0 << with(v(F::Bst, M::Show, true));
        // A letter: the field's own check would have emptied it.
        QTest::newRow("bst with a letter") << "bst"
                                           << "87a0" << 0 << with(v(F::Bst, M::Show, true));
        // An out-of-range or unreadable pgood is emptied and marked, whereas an empty or lettered
        // bst is only marked. The mark action differs by field.
        QTest::newRow("pgood too low") << "pgood"
                                       << "17.9" << 0 << with(v(F::Pgood, M::EmptyAndShow, true));
        QTest::newRow("pgood 21x6") << "pgood"
                                    << "21x6" << 0 << with(v(F::Pgood, M::EmptyAndShow, true));
        // "21.6" passes like "21,6", because the separator is not read.
        QTest::newRow("pgood 21.6") << "pgood"
                                    << "21.6" << 0 << ok;
        QTest::newRow("umin outside") << "umin"
                                      << "401" << 0 << with(v(F::Umin, M::EmptyAndShow, true));
        QTest::newRow("umax two digits") << "umax"
                                         << "44" << 0 << with(v(F::Umax, M::EmptyAndShow, true));
        // Uab is listed only when it refuses. Under fusIndex 0 an empty time is refused. Under
        // fusIndex 1 neither uab nor fus appears. With nothing selected (-1), both fus and uab are
        // refused.
        std::vector<FieldVerdict> uabEmpty{v(F::Bst, M::Keep),       v(F::Pgood, M::Hide),
                                           v(F::Uab, M::Show, true), v(F::Fus, M::Hide),
                                           v(F::Umin, M::Hide),      v(F::Umax, M::Hide)};
        QTest::newRow("constant current without time") << "uab"
                                                       << "" << 0 << uabEmpty;
        std::vector<FieldVerdict> second{v(F::Bst, M::Keep), v(F::Pgood, M::Hide),
                                         v(F::Umin, M::Hide), v(F::Umax, M::Hide)};
        QTest::newRow("second mode without time") << "uab"
                                                  << "" << 1 << second;
        std::vector<FieldVerdict> none{v(F::Bst, M::Keep),       v(F::Pgood, M::Hide),
                                       v(F::Fus, M::Show, true), v(F::Uab, M::Show, true),
                                       v(F::Umin, M::Hide),      v(F::Umax, M::Hide)};
        QTest::newRow("nothing selected, no time") << "uab"
                                                   << "" << -1 << none;
    }
    void completeCheck()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, fusIndex);
        QFETCH(std::vector<FieldVerdict>, verdicts);
        ConfigSnapshot c = validConfig();
        c.fusIndex = fusIndex;
        const std::string t = text.toStdString();
        // A field name matching none of these leaves the config valid, which the all-valid row
        // relies on with "".
        if (field == "bst")
            c.bst = t;
        else if (field == "pgood")
            c.pgood = t;
        else if (field == "uab")
            c.uab = t;
        else if (field == "umin")
            c.umin = t;
        else if (field == "umax")
            c.umax = t;
        // Checked for the 400 V system with a line monitor. passes must then agree with whether
        // any expected verdict refuses.
        const auto got = session::completeCheck(c, 400, true);
        QVERIFY(got == verdicts);
        bool refused = false;
        for (const FieldVerdict& x : verdicts)
            refused = refused || x.refused;
        QCOMPARE(passes(got), !refused);
    }

    void allowedValuesFollowTheMainsSystem()
    {
        // The allowed-value texts match the windows tested in test_send_checks: umin at 500 V runs
        // 420 to 500, and umax at 400 V runs 400 to 480.
        QCOMPARE(allowedValues(CheckedField::Umin, 500), std::string("420 to 500 V"));
        QCOMPARE(allowedValues(CheckedField::Umax, 400), std::string("400 to 480 V"));
        QCOMPARE(allowedValues(CheckedField::Pgood, 400), std::string("18.0 to 25.0 V"));
    }

    // The save of both front ends. A short write must fail the save, never
    // leave a cut file behind.
    void shortWriteLeavesTheOldFileWhole()
    {
        QTemporaryDir dir;
        const std::string path = dir.filePath("old.txt").toStdString();
        std::ofstream(path, std::ios::binary) << "the file from before\n";
        std::optional<std::string> error;
        {
            // FileSizeLimit(16) lowers the allowed file size for these braces only, so the
            // 100-byte write fails with strerror(EFBIG). Leaving the scope lets the later write
            // succeed.
            FileSizeLimit limit(16);
            error = writeFileAtomically(path, std::string(100, 'x'));
        }
        QCOMPARE(error, std::optional<std::string>(std::strerror(EFBIG)));
        QCOMPARE(contentOf(path), std::string("the file from before\n"));
        // Only old.txt remains, so the failed write leaves no other file in the directory.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.txt"});

        // nullopt means success, and the new content, "\r\n" included, replaces the old one whole.
        QCOMPARE(writeFileAtomically(path, "new\r\n"), std::nullopt);
        QCOMPARE(contentOf(path), std::string("new\r\n"));
    }

    void identificationEffect_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("configPresent");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("lineMonitor");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("reported");  // 0: none
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("status");
        // Each reply is three hex bytes. The test appends the check byte itself, so rows do not
        // carry it.
        QTest::newRow("KTM 10 A, 400 V") << QByteArray("E40385") << 400 << false << true << true
                                         << true << 400 << 400 << false << "KTM 400/24-10"
                                         << "KTM 400/24-10  (400 V System)";
        // With before at 400, a 500 V supply is refused when configPresent is set and loading is
        // not, but accepted while loading. Both rows switch the system to 500.
        QTest::newRow("500 V supply, 400 V file sent")
            << QByteArray("E40387") << 400 << true << false << true << true << 500 << 500 << true
            << "KTM 400/24-10"
            << "KTM 400/24-10  (500 V System)";
        QTest::newRow("500 V supply, loaded") << QByteArray("E40387") << 400 << true << true << true
                                              << true << 500 << 500 << false << "KTM 400/24-10"
                                              << "KTM 400/24-10  (500 V System)";
        // An adjustable unit reports no system, so reported is 0. The effect still takes 445
        // although before was 400, and the status shows only the model.
        QTest::newRow("adjustable") << QByteArray("E40399") << 400 << false << true << true << false
                                    << 445 << 0 << false << "KTAM 400/24-20"
                                    << "KTAM 400/24-20";
        // With no rating the system stays at before (500), and model and status are empty.
        QTest::newRow("no rating keeps the system") << QByteArray("E40380") << 500 << false << true
                                                    << true << true << 500 << 0 << false << ""
                                                    << "";
    }
    void identificationEffect()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, before);
        QFETCH(bool, configPresent);
        QFETCH(bool, loading);
        Bytes bytes = hexBytes(reply.constData());
        // The fourth byte is the XOR of the first three, which lets decodeIdentification accept
        // the reply.
        bytes.push_back(bytes[0] ^ bytes[1] ^ bytes[2]);
        const auto id = decodeIdentification(bytes);
        QVERIFY(id);
        const IdentificationEffect e =
            session::identificationEffect(*id, before, configPresent, loading);
        QTEST(e.lineMonitor, "lineMonitor");
        QTEST(e.outputFixed, "fixed");
        QTEST(e.voltageSystem, "system");
        QTEST(e.reportedSystem.value_or(0), "reported");
        QTEST(e.refused, "refused");
        QTEST(QString::fromStdString(e.model), "model");
        QTEST(QString::fromStdString(e.statusDesignation), "status");
    }

    void readoutKeepsWhatItDoesNotCarry()
    {
        Readout r;
        r.bst = "100";
        r.uab = "5";
        r.constantCurrent = false;
        r.pgoodTenths = 0;  // no value: the field keeps its text
        r.umin = "350";
        r.umax = "450";
        ConfigSnapshot before = validConfig();
        before.lineMonitorPresent = false;
        before.trackBar = 255;
        // Without a line monitor the limits keep their old text, while fusIndex becomes 1 because
        // constantCurrent is false.
        ConfigSnapshot s = snapshotFromReadout(r, before, '.');
        QCOMPARE(s.pgood, before.pgood);
        QCOMPARE(s.umin, before.umin);  // no line monitor: the limits stay
        QCOMPARE(s.trackBar, 255);      // no set point in the read-out
        QCOMPARE(s.fusIndex, 1);
        QCOMPARE(s.bst, std::string("100"));

        before.lineMonitorPresent = true;
        r.pgoodTenths = 245;
        r.outputVoltage = OutputVoltage{300, "30 Vdc"};
        // With a line monitor the limits are taken over, and pgood 245 is written with the given
        // '.' as "24.5". An output voltage of 300 tenths puts trackBar at 290.
        s = snapshotFromReadout(r, before, '.');
        QCOMPARE(s.pgood, std::string("24.5"));
        QCOMPARE(s.umin, std::string("350"));
        QCOMPARE(s.trackBar, 290);  // kept in the track bar's range
    }

    // Packed digits above 9 give more digits than the field holds: the
    // field is refused, never cut to its last digits later.
    void overlongReadoutValuesAreRefused()
    {
        Readout r;
        r.bst = "1651665";
        r.uab = "165";
        // bst "1651665" has more digits than the field takes, so the snapshot empties it rather
        // than cutting it. uab "165" fits and is kept.
        ConfigSnapshot s = snapshotFromReadout(r, validConfig(), ',');
        QCOMPARE(s.bst, std::string());
        QCOMPARE(s.uab, std::string("165"));
        QVERIFY(overlongReadoutFields(r) == std::vector<CheckedField>{CheckedField::Bst});
        // The emptied bst then makes the complete check fail, as in the "bst empty" row.
        QVERIFY(!passes(session::completeCheck(s, 400, true)));
        // At four digits uab is overlong too, and the list then gives Bst before Uab.
        r.uab = "1615";
        QVERIFY(overlongReadoutFields(r)
                == (std::vector<CheckedField>{CheckedField::Bst, CheckedField::Uab}));
    }
};

// Creates a QCoreApplication without a GUI for these session tests.
QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
