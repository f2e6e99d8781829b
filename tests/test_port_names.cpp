/*
 * Checks how COM1 to COM20 are bound to serial devices. Command-line parsing, port numbering, tool
 * tips, kind detection, by-path link reading and the display check are called directly with
 * made-up inputs. The built program at RO400_CONFIG is started as a child process to check its
 * printed port table, its refusal without a display and its exit when standard output cannot be
 * written. The anonymous-namespace helpers turn compact "kind|device|socket" strings into
 * PortDescription values. They turn the assigned ComPort list back into strings, so each data row
 * reads as the expected numbering.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/command_line.h"
#include "sim/pty_server.h"
#include "serial/port_enumeration.h"

using namespace ro400;

namespace {

// "usb|/dev/ttyUSB0|pci-0000:00:14.0-usb-0:2:1.0-port0": kind, device and
// socket of a port found on the machine.
std::vector<PortDescription> portsFound(const QStringList& list)
{
    // part[1] is read without a bounds check, so every item needs at least a kind and a device.
    // part.value(2) gives an empty physicalPath when the socket field is absent. An unknown kind
    // word becomes PortKind::Other.
    std::vector<PortDescription> ports;
    for (const QString& item : list) {
        const QStringList part = item.split('|');
        PortDescription p;
        p.kind = part[0] == "usb"       ? PortKind::UsbAdapter
                 : part[0] == "acm"     ? PortKind::AcmAdapter
                 : part[0] == "builtin" ? PortKind::BuiltIn
                                        : PortKind::Other;
        p.device = part[1].toStdString();
        p.physicalPath = part.value(2).toStdString();
        ports.push_back(p);
    }
    return ports;
}

// COM1, COM2... as "device", a mapped one as "device*".
QStringList devicesInOrder(const std::vector<ComPort>& ports)
{
    // The "*" suffix lets one string carry both the device and whether a --port mapping placed it
    // there. The rows can then compare both at once.
    QStringList list;
    for (const ComPort& p : ports)
        list << QString::fromStdString(p.device) + (p.mapped ? "*" : "");
    return list;
}

// The names differ only in the USB port number n. This lets rows control the socket order, for
// example socket(10) against socket(2).
QString socket(int n) { return QString("pci-0000:00:14.0-usb-0:%1:1.0-port0").arg(n); }

}  // namespace

class TestPortNames : public QObject {
    Q_OBJECT
private slots:
    // With no ports found and an empty map, COM n falls back to /dev/ttyS(n-1): COM1 gives ttyS0
    // and COM20 gives ttyS19.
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
        QCOMPARE(QString::fromStdString(comDevice(assignComPorts({}, PortMap()), com)), path);
    }

    // ok is true when parseCommandLine leaves error empty. help and the com/path pair are checked
    // only on ok rows. The check assigns ports with no devices found and the parsed map.
    void parse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("help");
        QTest::addColumn<int>("com");       // port to look at
        QTest::addColumn<QString>("path");  // where it leads

        QTest::newRow("nothing") << QStringList{} << true << false << 1 << "/dev/ttyS0";
        QTest::newRow("separate value")
            << QStringList{"--port", "COM3=/dev/ttyUSB0"} << true << false << 3 << "/dev/ttyUSB0";
        QTest::newRow("joined value")
            << QStringList{"--port=COM20=/dev/pts/7"} << true << false << 20 << "/dev/pts/7";
        QTest::newRow("lower case com")
            << QStringList{"--port", "com2=/tmp/x"} << true << false << 2 << "/tmp/x";
        // Only the first "=" separates the COM number from the device, so "/tmp/a=b" stays whole
        // as the device.
        QTest::newRow("path with equals")
            << QStringList{"--port", "COM1=/tmp/a=b"} << true << false << 1 << "/tmp/a=b";
        // The ttyS devices go in order to the numbers left: none is skipped.
        QTest::newRow("others keep their order")
            << QStringList{"--port", "COM3=/dev/ttyUSB0"} << true << false << 4 << "/dev/ttyS2";
        // A second --port for the same number replaces the first device.
        QTest::newRow("last one wins")
            << QStringList{"--port", "COM1=/a", "--port", "COM1=/b"} << true << false << 1 << "/b";
        QTest::newRow("repeated for two ports")
            << QStringList{"--port", "COM1=/a", "--port", "COM2=/b"} << true << false << 2 << "/b";
        // --help and -h succeed with showHelp set. --version succeeds but leaves showHelp false.
        // In all three the ports keep their default paths.
        QTest::newRow("help") << QStringList{"--help"} << true << true << 1 << "/dev/ttyS0";
        QTest::newRow("short help") << QStringList{"-h"} << true << true << 1 << "/dev/ttyS0";
        QTest::newRow("version") << QStringList{"--version"} << true << false << 1 << "/dev/ttyS0";

        // On error rows the com and path columns are never read, because parse returns right after
        // comparing the error.
        QTest::newRow("unknown option") << QStringList{"--verbose"} << false << false << 0 << "";
        QTest::newRow("stray word") << QStringList{"COM1=/a"} << false << false << 0 << "";
        QTest::newRow("missing value") << QStringList{"--port"} << false << false << 0 << "";
        // Only numbers 1 to 20 are taken. COM+1 is refused even though its value would be 1, so
        // the number must be plain digits.
        QTest::newRow("COM0") << QStringList{"--port", "COM0=/a"} << false << false << 0 << "";
        QTest::newRow("COM21") << QStringList{"--port", "COM21=/a"} << false << false << 0 << "";
        QTest::newRow("signed number")
            << QStringList{"--port", "COM+1=/a"} << false << false << 0 << "";
        QTest::newRow("no number") << QStringList{"--port", "COM=/a"} << false << false << 0 << "";
        QTest::newRow("no device") << QStringList{"--port", "COM1="} << false << false << 0 << "";
        QTest::newRow("no equals") << QStringList{"--port", "COM1"} << false << false << 0 << "";
        QTest::newRow("not COM") << QStringList{"--port", "TTY1=/a"} << false << false << 0 << "";
        QTest::newRow("trailing junk")
            << QStringList{"--port", "COM1x=/a"} << false << false << 0 << "";
    }
    // The argument vector holds only the options, with no program name in front. The "nothing" row
    // passes an empty vector.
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
        QCOMPARE(QString::fromStdString(comDevice(assignComPorts({}, line.ports), com)), path);
    }

    // expected lists the devices of COM1, COM2 and so on, only as far as the row gives them.
    // Adapters with a socket come first, ordered by socket. Built-in and other ports follow, then
    // ttyS fallback names that are not already in use.
    void numbering_data()
    {
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("mappings");
        QTest::addColumn<QStringList>("expected");  // COM1, COM2, ... as far as given

        QTest::newRow("none") << QStringList{} << QStringList{}
                              << QStringList{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2"};
        QTest::newRow("one adapter")
            << QStringList{"usb|/dev/ttyUSB0|" + socket(2)} << QStringList{}
            << QStringList{"/dev/ttyUSB0", "/dev/ttyS0", "/dev/ttyS1"};
        // The socket decides, not the order the adapters were plugged in;
        // socket 10 comes after socket 2.
        QTest::newRow("two adapters in two sockets")
            << QStringList{"usb|/dev/ttyUSB0|" + socket(10), "acm|/dev/ttyACM0|" + socket(3),
                           "usb|/dev/ttyUSB1|" + socket(2)}
            << QStringList{}
            << QStringList{"/dev/ttyUSB1", "/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyS0"};
        // An adapter with an empty physicalPath has no socket to sort by. It comes after every
        // adapter that has one.
        QTest::newRow("adapter without socket after those with one")
            << QStringList{"usb|/dev/ttyUSB0", "usb|/dev/ttyUSB1|" + socket(4)} << QStringList{}
            << QStringList{"/dev/ttyUSB1", "/dev/ttyUSB0"};
        // The built-in ttyS0 follows the adapter at COM2. Because ttyS0 is already in the list,
        // the fallbacks go on with ttyS1 and ttyS2.
        QTest::newRow("adapter plus built-in UART")
            << QStringList{"builtin|/dev/ttyS0", "usb|/dev/ttyUSB0|" + socket(1)} << QStringList{}
            << QStringList{"/dev/ttyUSB0", "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2"};
        // The fallbacks take the ttyS numbers no one has yet.
        QTest::newRow("built-in UART other than the first")
            << QStringList{"builtin|/dev/ttyS4", "builtin|/dev/ttyS10", "builtin|/dev/ttyS2",
                           "other|/dev/rfcomm0"}
            << QStringList{}
            << QStringList{"/dev/ttyS2", "/dev/ttyS4", "/dev/ttyS10", "/dev/rfcomm0",
                           "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS3",  "/dev/ttyS5"};
        // The mapping takes COM1, so the adapter moves to COM2 and the first fallback, ttyS0, to
        // COM3.
        QTest::newRow("override takes its number, the adapter the next")
            << QStringList{"usb|/dev/ttyUSB0|" + socket(2)} << QStringList{"COM1=/dev/pts/3"}
            << QStringList{"/dev/pts/3*", "/dev/ttyUSB0", "/dev/ttyS0"};
        // The mapped adapter appears only at COM3, marked "*". The fallbacks fill COM1, COM2 and
        // COM4 with ttyS0, ttyS1 and ttyS2.
        QTest::newRow("override naming the adapter gives it no second number")
            << QStringList{"usb|/dev/ttyUSB0|" + socket(2)} << QStringList{"COM3=/dev/ttyUSB0"}
            << QStringList{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB0*", "/dev/ttyS2"};
        // ttyS0 is used by the mapping, so the fallbacks skip it. COM1 gets ttyS1 and COM3 gets
        // ttyS2.
        QTest::newRow("override naming a fallback device")
            << QStringList{} << QStringList{"COM2=/dev/ttyS0"}
            << QStringList{"/dev/ttyS1", "/dev/ttyS0*", "/dev/ttyS2"};

        // Builds 22 adapters, ttyUSB0 on socket 22 down to ttyUSB21 on socket 1. Sorted by socket,
        // COM1 is ttyUSB21 and COM20 is ttyUSB2. ttyUSB1 and ttyUSB0, on sockets 21 and 22, get no
        // number.
        QStringList many, first20;
        for (int i = 22; i >= 1; --i)
            many << QString("usb|/dev/ttyUSB%1|%2").arg(22 - i).arg(socket(i));
        for (int i = 1; i <= 20; ++i)
            first20 << QString("/dev/ttyUSB%1").arg(22 - i);
        QTest::newRow("more than 20") << many << QStringList{} << first20;
    }
    void numbering()
    {
        QFETCH(QStringList, found);
        QFETCH(QStringList, mappings);
        QFETCH(QStringList, expected);
        PortMap map;
        // Each mapping text must be accepted by mapFromText, or the row fails before any numbering
        // is checked.
        for (const QString& m : mappings)
            QVERIFY(map.mapFromText(m.toStdString()));
        const std::vector<ComPort> ports = assignComPorts(portsFound(found), map);
        // The list always has exactly 20 entries, whether fewer or more devices were found.
        QCOMPARE(int(ports.size()), 20);
        // Only the first expected.size() entries are compared, so a row may give just the leading
        // numbers.
        QCOMPARE(devicesInOrder(ports).mid(0, expected.size()), expected);
        // No device is reached under two numbers.
        const QStringList all = devicesInOrder(ports);
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 20);
    }

    void toolTips_data()
    {
        // found extends the portsFound format with the description in field 3 and the serial
        // number in field 4. An empty string means no port was found.
        QTest::addColumn<QString>(
            "found");  // kind|device|socket|description|serial; empty: nothing found
        QTest::addColumn<QString>("mapping");  // COM1=DEVICE or empty
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("tip");  // of COM1
        const QString adapter = "usb|/dev/ttyUSB0|" + socket(2) + "|FT232R USB UART|A1B2C3";
        // The tip joins the device, the description and the serial number with middle dots. The
        // word before the serial number follows the english flag: "serial" or "Seriennummer".
        QTest::newRow("adapter") << adapter << "" << true
                                 << "/dev/ttyUSB0 \u00b7 FT232R USB UART \u00b7 serial A1B2C3";
        QTest::newRow("adapter, German")
            << adapter << "" << false
            << "/dev/ttyUSB0 \u00b7 FT232R USB UART \u00b7 Seriennummer A1B2C3";
        // A built-in port with an empty description gets a fixed phrase in place of the
        // description.
        QTest::newRow("built-in UART") << "builtin|/dev/ttyS0||"
                                       << "" << true << "/dev/ttyS0 \u00b7 built-in serial port";
        // With nothing found, COM1 falls back to /dev/ttyS0 and the tip says the device was not
        // found.
        QTest::newRow("nothing found") << ""
                                       << "" << true << "/dev/ttyS0 \u00b7 not found";
        QTest::newRow("nothing found, German") << ""
                                               << "" << false << "/dev/ttyS0 \u00b7 nicht gefunden";
        // A mapped port ends with "set by" and the option name passed to portToolTip. In the
        // mapped adapter row this comes after the adapter's own details.
        QTest::newRow("mapped") << ""
                                << "COM1=/dev/pts/3" << true << "/dev/pts/3 \u00b7 set by --port";
        QTest::newRow("mapped adapter")
            << adapter << "COM1=/dev/ttyUSB0" << true
            << "/dev/ttyUSB0 \u00b7 FT232R USB UART \u00b7 serial A1B2C3 \u00b7 set by --port";
    }
    void toolTips()
    {
        QFETCH(QString, found);
        QFETCH(QString, mapping);
        QFETCH(bool, english);
        QFETCH(QString, tip);
        std::vector<PortDescription> ports;
        if (!found.isEmpty()) {
            const QStringList part = found.split('|');
            // Only the first three fields go through portsFound. The description and serial number
            // are set afterwards. part[3] is read directly, so a non-empty row needs at least four
            // fields, while value(4) lets the serial number be absent.
            ports = portsFound({part.mid(0, 3).join('|')});
            ports[0].description = part[3].toStdString();
            ports[0].serialNumber = part.value(4).toStdString();
        }
        PortMap map;
        if (!mapping.isEmpty())
            QVERIFY(map.mapFromText(mapping.toStdString()));
        // Only COM1, the front of the list, is checked.
        const ComPort com1 = assignComPorts(ports, map).front();
        QCOMPARE(QString::fromStdString(portToolTip(com1, english, "--port")), tip);
    }

    void kindFromTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("usbIds");
        QTest::addColumn<int>("kind");
        // With USB ids present, ttyACM names give AcmAdapter and other names give UsbAdapter,
        // including ttyCH343USB0. Without them, ttyS and ttyAMA give BuiltIn and rfcomm gives
        // Other.
        QTest::newRow("ttyUSB") << "ttyUSB3" << true << int(PortKind::UsbAdapter);
        QTest::newRow("ttyACM") << "ttyACM0" << true << int(PortKind::AcmAdapter);
        QTest::newRow("other USB driver") << "ttyCH343USB0" << true << int(PortKind::UsbAdapter);
        QTest::newRow("ttyS") << "ttyS0" << false << int(PortKind::BuiltIn);
        QTest::newRow("ttyAMA") << "ttyAMA0" << false << int(PortKind::BuiltIn);
        QTest::newRow("rfcomm") << "rfcomm0" << false << int(PortKind::Other);
    }
    void kindFromTheName()
    {
        QFETCH(QString, name);
        QFETCH(bool, usbIds);
        QFETCH(int, kind);
        QCOMPARE(int(portKindOf(name.toStdString(), usbIds)), kind);
    }

    // The socket names come from the links in /dev/serial/by-path.
    void socketsFromTheByPathLinks()
    {
        // The temporary directory holds a by-path folder with one link to /dev/null and one link
        // to a file that is never created.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("by-path"));
        const QString byPath = dir.filePath("by-path");
        QVERIFY(QFile::link("/dev/null", byPath + "/pci-0000:00:14.0-usb-0:2:1.0-port0"));
        QVERIFY(QFile::link(dir.filePath("gone"), byPath + "/pci-0000:00:14.0-usb-0:3:1.0-port0"));
        // Each pair holds the resolved link target first and the link's own name second, which is
        // the socket name.
        const auto paths = physicalPaths(byPath.toStdString());
        QCOMPARE(paths.size(), std::size_t(1));  // a dangling link leads nowhere
        QCOMPARE(paths[0].first, std::string("/dev/null"));
        QCOMPARE(paths[0].second, std::string("pci-0000:00:14.0-usb-0:2:1.0-port0"));
        // A folder that does not exist yields an empty list, not a failure.
        QVERIFY(physicalPaths(dir.filePath("missing").toStdString()).empty());
    }

    // The program itself prints the numbering, with --port applied.
    void listPortsPrintsTheTable()
    {
        // A simulated supply on a pseudo terminal gives a real device path for COM2 to point at.
        sim::PtyServer supply{sim::SimulatedSupply(), {}};
        QVERIFY(supply.start());
        QProcess program;
        program.start(RO400_CONFIG,
                      {"--list-ports", "--port",
                       QString("COM2=%1").arg(QString::fromStdString(supply.devicePath()))});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        const QStringList lines =
            QString::fromUtf8(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // The output has 21 non-empty lines: a header starting with "PORT", then one row for each
        // of COM1 to COM20.
        QCOMPARE(lines.size(), 21);
        QVERIFY2(lines[0].startsWith("PORT"), qPrintable(lines[0]));
        // simplified() collapses the column padding. The COM2 row shows its device, "-" in the two
        // columns with nothing to show, and "by --port".
        QCOMPARE(lines[2].simplified(),
                 QString("COM2 %1 - - by --port").arg(QString::fromStdString(supply.devicePath())));
        QVERIFY2(lines[20].startsWith("COM20 "), qPrintable(lines[20]));
    }

    // A stray argument says what the program takes.
    void refusalSaysWhatIsTaken_data()
    {
        // The error text is compared only by its start. The last row therefore checks the refusal
        // of "COM2=/b" without the list of accepted options.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option")
            << QStringList{"--verbose"}
            << "unknown option '--verbose'; ro400-config takes only --port COMn=DEVICE, "
               "--list-ports, --help and --version";
        QTest::newRow("a file name")
            << QStringList{"plant.txt"}
            << "unexpected argument 'plant.txt'; ro400-config takes only --port COMn=DEVICE, "
               "--list-ports, --help and --version";
        // --port takes exactly one following value, so "COM2=/b" is a stray argument and not a
        // second port.
        QTest::newRow("a port without --port")
            << QStringList{"--port", "COM1=/a", "COM2=/b"} << "unexpected argument 'COM2=/b'";
    }
    void refusalSaysWhatIsTaken()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        std::vector<std::string> argv;
        for (const QString& a : args)
            argv.push_back(a.toStdString());
        const QString error = QString::fromStdString(parseCommandLine(argv).error);
        QVERIFY2(error.startsWith(message), qPrintable(error));
    }

    // "unset" becomes a null pointer, while "" is a variable that is set but empty. Both refuse
    // when nothing else is set.
    void noDisplay_data()
    {
        QTest::addColumn<QString>("platform");  // "unset" for none
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<bool>("refused");
        QTest::newRow("nothing set") << "unset"
                                     << "unset"
                                     << "unset" << true;
        QTest::newRow("empty variables") << ""
                                         << ""
                                         << "" << true;
        QTest::newRow("X11 display") << "unset"
                                     << ":0"
                                     << "unset" << false;
        QTest::newRow("Wayland display") << "unset"
                                         << "unset"
                                         << "wayland-0" << false;
        // A chosen platform must have its own display: xcb needs the X11 variable and wayland the
        // Wayland one. offscreen and vnc need neither.
        QTest::newRow("xcb chosen, only Wayland") << "xcb"
                                                  << "unset"
                                                  << "wayland-0" << true;
        QTest::newRow("wayland chosen, only X11") << "wayland"
                                                  << ":0"
                                                  << "unset" << true;
        QTest::newRow("offscreen needs none") << "offscreen"
                                              << "unset"
                                              << "unset" << false;
        QTest::newRow("vnc needs none") << "vnc"
                                        << "unset"
                                        << "unset" << false;
    }
    void noDisplay()
    {
        QFETCH(QString, platform);
        QFETCH(QString, x11);
        QFETCH(QString, wayland);
        QFETCH(bool, refused);
        // The strings are held in p, x and w, so their c_str() pointers stay valid for the whole
        // noDisplayMessage call.
        const auto value = [](const QString& v) -> std::optional<std::string> {
            if (v == "unset")
                return std::nullopt;
            return v.toStdString();
        };
        const auto p = value(platform), x = value(x11), w = value(wayland);
        const auto message = noDisplayMessage(p ? p->c_str() : nullptr, x ? x->c_str() : nullptr,
                                              w ? w->c_str() : nullptr);
        QCOMPARE(message.has_value(), refused);
    }

    // Without a display the program says what to do instead of aborting.
    void programWithoutDisplay()
    {
        // Removing the three variables from the child's environment recreates the "nothing set"
        // case. The real program must exit normally with code 1 and advice on standard error.
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(name);
        program.setProcessEnvironment(env);
        program.start(RO400_CONFIG, QStringList{});
        QVERIFY(program.waitForFinished(10000));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(err.startsWith("ro400-config: no display to open the window on"), qPrintable(err));
        QVERIFY2(err.contains("in a desktop session"), qPrintable(err));
    }

    // What the program prints and exits with must reach standard output.
    void unwritableStandardOutputIsAnError_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("--version") << QStringList{"--version"};
        QTest::newRow("--list-ports") << QStringList{"--list-ports"};
    }
    void unwritableStandardOutputIsAnError()
    {
        QFETCH(QStringList, args);
        QProcess program;
        // Every write to /dev/full fails with "No space left on device". The program must report
        // that text and exit with code 2, not 0.
        program.setStandardOutputFile("/dev/full");
        program.start(RO400_CONFIG, args);
        QVERIFY(program.waitForFinished(10000));
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 2, qPrintable(err));
        QCOMPARE(
            err,
            QString("ro400-config: cannot write to standard output: No space left on device\n"));
    }

    void helpNamesThePortOption()
    {
        // commandLineHelp takes the program name and must mention the --port syntax.
        QVERIFY(commandLineHelp("ro400-config").find("--port COMn=DEVICE") != std::string::npos);
    }
};

QTEST_APPLESS_MAIN(TestPortNames)
#include "test_port_names.moc"
