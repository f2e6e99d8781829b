// ro400ctl ports, scan, --json, --version and the port diagnoses, against
// simulated supplies on pseudo-terminals. The ports "found on the machine"
// are pseudo-terminals handed in as the enumeration's result.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <grp.h>
#include <sys/stat.h>

#include "tests/ctl_harness.h"
#include "serial/port_facts.h"
#include "tools/ro400ctl/port_choice.h"

using namespace ro400;
using namespace ro400::sim;

namespace {

// Builds the port entry that the enumeration would report for a USB adapter: the simulated
// supply's device path, kind UsbAdapter, a physical path that carries the socket number, and the
// given description and serial. The tests pass it to runCtl as the ports found on the machine, and
// the output shows the first such adapter as COM1.
PortDescription adapterOn(const PtyServer& supply, int socket, const std::string& description,
                          const std::string& serial)
{
    // With socket 2 the physical path becomes "pci-0000:00:14.0-usb-0:2:1.0-port0", and
    // portsAsJson compares that exact text.
    return {supply.devicePath(), PortKind::UsbAdapter,
            "pci-0000:00:14.0-usb-0:" + std::to_string(socket) + ":1.0-port0", description, serial};
}

// Reads the run's standard output as one JSON object. If parsing fails or the result is not an
// object, it warns with the parser's message and the raw output, and returns an empty object, so
// the caller's key checks fail on missing fields.
QJsonObject parsed(const CtlRun& run)
{
    QJsonParseError error{};
    // fromJson fills error; a document that parses but is an array still passes that check, so
    // isObject is tested too.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qWarning("not one JSON object: %s\n%s", qPrintable(error.errorString()), run.out.c_str());
    return doc.object();
}

// A supply whose terminal exists and records requests but never answers. Tests use it to get the
// "no answer" diagnosis.
std::unique_ptr<PtyServer> silentPort()
{
    FaultPlan silence;
    silence.fault = Fault::Silence;
    return startSupply(supplyModel(0x85), {}, silence);
}

}  // namespace

class TestCtlPorts : public QObject {
    Q_OBJECT

private slots:
    // The adapter is handed in as found, and COM3 is named only by --map. No adapter or map covers
    // COM2, so it falls back to /dev/ttyS0, which the test expects to be missing.
    void portsListsTheNumbering()
    {
        auto adapter = startSupply(supplyModel(0x85));
        auto mapped = startSupply(supplyModel(0x85));
        // The 0 before the adapter list is an argument to runCtl; its meaning is not shown here.
        const CtlRun run = runCtl({"ports", "--map", "COM3=" + mapped->devicePath()}, 0,
                                  {adapterOn(*adapter, 2, "FT232R USB UART", "A1B2C3")});
        QCOMPARE(run.status, 0);
        const QStringList lines = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
        // One header line plus COM1 through COM20, so 21 lines; SkipEmptyParts drops the empty
        // part after the final newline.
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines[0].simplified(), QString("PORT DEVICE DESCRIPTION SERIAL MAPPED"));
        QCOMPARE(lines[1].simplified(), QString("COM1 %1 FT232R USB UART A1B2C3 no")
                                            .arg(QString::fromStdString(adapter->devicePath())));
        // An empty description or serial prints as "-", and a device that is not there shows "(not
        // found)".
        QCOMPARE(lines[2].simplified(), QString("COM2 /dev/ttyS0 (not found) - no"));
        QCOMPARE(lines[3].simplified(),
                 QString("COM3 %1 - - by --map").arg(QString::fromStdString(mapped->devicePath())));
        // Nothing was sent to any port.
        QVERIFY(adapter->requests().empty());
        QVERIFY(mapped->requests().empty());
    }

    void portsAsJson()
    {
        auto adapter = startSupply(supplyModel(0x85));
        const CtlRun run = runCtl({"ports", "--json", "--map", "COM20=/dev/ro400-test"}, 0,
                                  {adapterOn(*adapter, 2, "FT232R USB UART", "A1B2C3")});
        QCOMPARE(run.status, 0);
        const QJsonObject json = parsed(run);
        QCOMPARE(json["command"].toString(), QString("ports"));
        QCOMPARE(json["ok"].toBool(), true);
        const QJsonArray ports = json["ports"].toArray();
        // COM1 to COM20 in order, so COM20 is at index 19.
        QCOMPARE(ports.size(), 20);
        const QJsonObject com1 = ports[0].toObject();
        QCOMPARE(com1["port"].toString(), QString("COM1"));
        QCOMPARE(com1["device"].toString(), QString::fromStdString(adapter->devicePath()));
        QCOMPARE(com1["description"].toString(), QString("FT232R USB UART"));
        QCOMPARE(com1["serial"].toString(), QString("A1B2C3"));
        QCOMPARE(com1["kind"].toString(), QString("usb"));
        QCOMPARE(com1["physical_path"].toString(), QString("pci-0000:00:14.0-usb-0:2:1.0-port0"));
        QCOMPARE(com1["present"].toBool(), true);
        QCOMPARE(com1["mapped"].toBool(), false);
        const QJsonObject com2 = ports[1].toObject();
        QCOMPARE(com2["device"].toString(), QString("/dev/ttyS0"));
        QCOMPARE(com2["present"].toBool(), false);
        // A missing description is JSON null, not an empty string.
        QVERIFY(com2["description"].isNull());
        const QJsonObject com20 = ports[19].toObject();
        QCOMPARE(com20["device"].toString(), QString("/dev/ro400-test"));
        QCOMPARE(com20["mapped"].toBool(), true);
        QCOMPARE(com20["present"].toBool(), true);
    }

    // Two supplies (one found as an adapter, one mapped) and a port whose
    // device stays silent; the fallback ttyS numbers are not present and
    // hear nothing.
    void scanListsWhatAnswered()
    {
        auto first = startSupply(supplyModel(0x85));
        auto second = startSupply(supplyModel(0x87));
        // The silent supply is mapped to COM7 below, so it appears under "did not answer" and not
        // in the table.
        auto silent = silentPort();
        const CtlRun run = runCtl({"scan", "--map", "COM4=" + second->devicePath(), "--map",
                                   "COM7=" + silent->devicePath()},
                                  0, {adapterOn(*first, 2, "FT232R USB UART", "A1B2C3")});
        QCOMPARE(run.status, 0);
        const QString firstPath = QString::fromStdString(first->devicePath());
        const QString secondPath = QString::fromStdString(second->devicePath());
        const QString silentPath = QString::fromStdString(silent->devicePath());
        // Empty parts are kept, so the blank separator line and the empty part after the final
        // newline both count toward the seven.
        const QStringList lines = QString::fromStdString(run.out).split('\n');
        QCOMPARE(lines[0].simplified(),
                 QString("PORT DEVICE MODEL LINE MONITOR OUTPUT MAINS SYSTEM"));
        // Answering ports are listed by COM number: the adapter as COM1, then COM4 from the map.
        // The column values differ only in the mains system.
        QCOMPARE(lines[1].simplified(),
                 QString("COM1 %1 KTM 400/24-10 integrated fixed 400 V").arg(firstPath));
        QCOMPARE(lines[2].simplified(),
                 QString("COM4 %1 KTM 400/24-10 integrated fixed 500 V").arg(secondPath));
        QCOMPARE(lines[3], QString());
        QCOMPARE(lines[4], QString("did not answer:"));
        QCOMPARE(lines[5].simplified(), QString("COM7 %1 no answer").arg(silentPath));
        QCOMPARE(lines.size(), 7);  // and the final newline
        // Each present port heard one identification request, two bytes.
        for (const auto* supply : {first.get(), second.get(), silent.get()}) {
            // Waits up to one second until the request is recorded, then checks that exactly one
            // arrived.
            QVERIFY(supply->waitForRequests(1, 1000));
            QCOMPARE(supply->requests().size(), std::size_t(1));
            QCOMPARE(supply->requests().front().bytes, (Bytes{0xFF, 0xFF}));
        }
    }

    void scanAsJson()
    {
        auto first = startSupply(supplyModel(0x85));
        auto silent = silentPort();
        // The adapter sits on socket 5 this time and is still COM1, because the numbering does not
        // depend on the socket.
        const CtlRun run = runCtl({"scan", "--json", "--map", "COM2=" + silent->devicePath()}, 0,
                                  {adapterOn(*first, 5, "FT232R USB UART", "A1B2C3")});
        QCOMPARE(run.status, 0);
        const QJsonObject json = parsed(run);
        QCOMPARE(json["command"].toString(), QString("scan"));
        // answered counts only the ports that replied: one of the two listed.
        QCOMPARE(json["answered"].toInt(), 1);
        const QJsonArray ports = json["ports"].toArray();
        // Only the two present ports are listed: the adapter and the mapped silent one. The ttyS
        // fallback numbers are left out.
        QCOMPARE(ports.size(), 2);
        const QJsonObject supply = ports[0].toObject();
        QCOMPARE(supply["port"].toString(), QString("COM1"));
        QCOMPARE(supply["device"].toString(), QString::fromStdString(first->devicePath()));
        QCOMPARE(supply["answered"].toBool(), true);
        QCOMPARE(supply["model"].toString(), QString("KTM 400/24-10"));
        QCOMPARE(supply["line_monitor"].toBool(), true);
        QCOMPARE(supply["output"].toString(), QString("fixed"));
        QCOMPARE(supply["mains_system"].toInt(), 400);
        const QJsonObject quiet = ports[1].toObject();
        QCOMPARE(quiet["port"].toString(), QString("COM2"));
        QCOMPARE(quiet["answered"].toBool(), false);
        QCOMPARE(quiet["problem"].toString(), QString("no answer"));
    }

    void scanWithoutAnswerFails()
    {
        auto silent = silentPort();
        const CtlRun run = runCtl({"scan", "--map", "COM1=" + silent->devicePath()});
        // Status 3 means that no listed port answered, even though the scan itself ran.
        QCOMPARE(run.status, 3);
        QVERIFY2(QString::fromStdString(run.err).contains("no supply answered"), run.err.c_str());
        // Without --map or handed-in adapters, the test expects no port at all. The message then
        // goes to standard output, and the status is still 3.
        const CtlRun none = runCtl({"scan"});
        QCOMPARE(none.status, 3);
        QCOMPARE(none.out, std::string("no serial port present\n"));
    }

    // COM1 is the adapter found, for every command that takes --port.
    void comNumberReachesTheAdapterFound()
    {
        auto adapter = startSupply(supplyModel(0x85));
        // An adapter with an empty description and serial still takes COM1, and "--port COM1"
        // reaches its device.
        const CtlRun run =
            runCtl({"identify", "--port", "COM1"}, 0, {adapterOn(*adapter, 2, "", "")});
        QCOMPARE(run.status, 0);
        QVERIFY2(QString::fromStdString(run.out).startsWith("model: KTM 400/24-10"),
                 run.out.c_str());
    }

    void identifyAsJson()
    {
        auto supply = startSupply(supplyModel(0x87));
        // The 500 V system expected below comes from this model, as in the scan test.
        const CtlRun run = runCtl({"identify", "--json", "--port", supply->devicePath()});
        QCOMPARE(run.status, 0);
        const QJsonObject json = parsed(run);
        QCOMPARE(json["command"].toString(), QString("identify"));
        QCOMPARE(json["ok"].toBool(), true);
        QCOMPARE(json["status"].toInt(), 0);
        QCOMPARE(json["port"].toString(), QString::fromStdString(supply->devicePath()));
        QCOMPARE(json["model"].toString(), QString("KTM 400/24-10"));
        QCOMPARE(json["line_monitor"].toBool(), true);
        QCOMPARE(json["output"].toString(), QString("fixed"));
        QCOMPARE(json["mains_system"].toInt(), 500);
        QVERIFY(!json.contains("error"));
    }

    // A failure is one JSON object too, with the status and the message.
    void failureAsJson()
    {
        auto silent = silentPort();
        // A supply that stays silent gives exit status 3, and the same number appears in the JSON
        // "status" field.
        const CtlRun run = runCtl({"identify", "--json", "--port", silent->devicePath()});
        QCOMPARE(run.status, 3);
        const QJsonObject json = parsed(run);
        QCOMPARE(json["ok"].toBool(), false);
        QCOMPARE(json["status"].toInt(), 3);
        QVERIFY(json["error"].toString().startsWith("no answer from the supply"));
        // On failure, "error" is present and the identification fields are missing.
        QVERIFY(!json.contains("model"));
    }

    void loadAsJson()
    {
        // A default StoredConfig: the check is about the shape of the JSON, not about particular
        // values.
        StoredConfig stored;
        auto supply = startSupply(supplyModel(0x85), stored);
        const CtlRun text = runCtl({"load", "--port", supply->devicePath()});
        QCOMPARE(text.status, 0);
        const CtlRun run = runCtl({"load", "--json", "--port", supply->devicePath()});
        QCOMPARE(run.status, 0);
        const QJsonObject json = parsed(run);
        QCOMPARE(json["command"].toString(), QString("load"));
        QCOMPARE(json["model"].toString(), QString("KTM 400/24-10"));
        // The file text is what load writes without --json.
        QCOMPARE(json["config_file"].toString().toStdString(), text.out);
        // No -o is given here, and "file" is expected to be null.
        QVERIFY(json["file"].isNull());
        const QJsonObject fields = json["fields"].toObject();
        QVERIFY2(fields.contains("bst") && fields.contains("pgood") && fields.contains("umin"),
                 qPrintable(QJsonDocument(fields).toJson()));
        // Field values are strings, as the file shows them, not numbers.
        QVERIFY(fields["bst"].isString());
    }

    void diffAsJson()
    {
        QTemporaryDir dir;
        const std::string a = writeConfigFile(dir, "a.txt", plantConfig());
        ConfigSnapshot other = plantConfig();
        // Only bst differs, so exactly one difference is expected, with "8760" on the left and
        // "1000" on the right.
        other.bst = "1000";
        const std::string b = writeConfigFile(dir, "b.txt", other);
        const CtlRun run = runCtl({"diff", "--json", a, b});
        QCOMPARE(run.status, 1);
        const QJsonObject json = parsed(run);
        QCOMPARE(json["command"].toString(), QString("diff"));
        QCOMPARE(json["same"].toBool(), false);
        QCOMPARE(json["left"].toString(), QString::fromStdString(a));
        const QJsonArray differences = json["differences"].toArray();
        QCOMPARE(differences.size(), 1);
        QCOMPARE(differences[0].toObject()["field"].toString(), QString("bst"));
        QVERIFY(differences[0].toObject()["left"].toString().contains("8760"));
        QVERIFY(differences[0].toObject()["right"].toString().contains("1000"));

        const CtlRun same = runCtl({"diff", "--json", a, a});
        QCOMPARE(same.status, 0);
        QCOMPARE(parsed(same)["same"].toBool(), true);
        QCOMPARE(parsed(same)["differences"].toArray().size(), 0);
    }

    void jsonDoesNotBelongToSend()
    {
        // The refusal comes from the options alone: a.txt need not exist, and /dev/null is never
        // opened as a port.
        const CtlRun run = runCtl({"send", "a.txt", "--json", "--port", "/dev/null"});
        QCOMPARE(run.status, 2);
        QVERIFY2(QString::fromStdString(run.err).contains("--json belongs to"), run.err.c_str());
    }

    void version()
    {
        const CtlRun run = runCtl({"--version"});
        QCOMPARE(run.status, 0);
        // Only the "1." prefix is checked, so any minor version passes.
        QVERIFY2(QString::fromStdString(run.out).startsWith("ro400ctl 1."), run.out.c_str());
    }

    // /dev/null is a character device but no terminal.
    void devNullIsNotASerialPort()
    {
        const CtlRun run = runCtl({"identify", "--port", "/dev/null"});
        QCOMPARE(run.status, 3);
        // Compared exactly: a single line with the program name as prefix, and status 3 like the
        // other port troubles.
        QCOMPARE(run.err, std::string("ro400ctl: /dev/null is not a serial port\n"));
    }

    // The hint depends on four facts: the device's group, whether that group may read and write
    // it, whether the user belongs to the group, and whether this login already carries it.
    void permissionHint_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("groupMayUse");
        QTest::addColumn<bool>("userInGroup");
        QTest::addColumn<bool>("sessionHasGroup");
        QTest::addColumn<QString>("message");
        const QString start = "permission denied on port /dev/ttyUSB0 ";
        QTest::newRow("join dialout") << "dialout" << true << false << false
                                      << start
                                             + "(group dialout): join the group with 'sudo adduser "
                                               "$USER dialout', then log in again";
        QTest::newRow("another distribution's group")
            << "uucp" << true << false << false
            << start
                   + "(group uucp): join the group with 'sudo adduser $USER uucp', then log in "
                     "again";
        // The user is in the group but this session is not, so the advice is to log in again, not
        // to run adduser.
        QTest::newRow("joined, not yet logged in again")
            << "dialout" << true << true << false
            << start
                   + "(group dialout): you are in the group dialout already, but this login is "
                     "older; log out and in again";
        // Joining a group that lacks read and write access would not help, so the message points
        // to the administrator.
        QTest::newRow("group may not use it")
            << "root" << false << false << false
            << start
                   + "(group root): the group root may not use it either, so joining it would not "
                     "help; ask the administrator for access to the port";
        // Every fact is favourable and access is still refused, so only the administrator is left.
        QTest::newRow("in the group and still refused")
            << "dialout" << true << true << true
            << start + "(group dialout): ask the administrator for access to the port";
    }
    // Calls permissionMessage with a PortAccess built by hand, so no device or real group
    // membership is involved.
    void permissionHint()
    {
        QFETCH(QString, group);
        QFETCH(bool, groupMayUse);
        QFETCH(bool, userInGroup);
        QFETCH(bool, sessionHasGroup);
        QFETCH(QString, message);
        // Aggregate order: group, groupMayUse, userInGroup, sessionHasGroup, matching the data
        // columns.
        const ctl::PortAccess access{group.toStdString(), groupMayUse, userInGroup,
                                     sessionHasGroup};
        QCOMPARE(QString::fromStdString(ctl::permissionMessage("/dev/ttyUSB0", access)), message);
    }

    // The group is read from the device: a pseudo-terminal belongs to the
    // group tty, which may write but not read, so no adduser advice.
    void permissionHintNamesTheDevicesGroup()
    {
        auto supply = startSupply(supplyModel(0x85));
        // Uses terminalPath, the same path that stat reads below, so both sides look at one file.
        const std::string path = supply->terminalPath();
        const ctl::PortAccess access = ctl::portAccess(path);
        struct stat st {};
        QCOMPARE(::stat(path.c_str(), &st), 0);
        // getgrgid can return null for a gid that has no name; the expected group is then the
        // number as text.
        const struct group* group = ::getgrgid(st.st_gid);
        QCOMPARE(access.group, std::string(group ? group->gr_name : std::to_string(st.st_gid)));
        QCOMPARE(access.groupMayUse, bool((st.st_mode & S_IRGRP) && (st.st_mode & S_IWGRP)));
        // Builds a PermissionDenied open failure for the path, as opening the port would report
        // it, and turns it into the message the user sees.
        const std::string message = ctl::portTroubleMessage(
            describedFailure(exchange::OpenTrouble::PermissionDenied, path), path);
        QVERIFY2(QString::fromStdString(message).contains(
                     "(group " + QString::fromStdString(access.group) + ")"),
                 message.c_str());
        // The adduser advice must appear exactly when the group may use the device and the user is
        // not yet in it, as in the first two table rows.
        QCOMPARE(QString::fromStdString(message).contains("adduser"),
                 access.groupMayUse && !access.userInGroup);
    }
};

// Runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestCtlPorts)
#include "test_ctl_ports.moc"
