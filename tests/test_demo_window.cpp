// ro400-config --demo: the window wired to the simulated supply inside the
// program, on COM1 and on a real clock. Load and Send reach the supply the
// command line chose; the other COM numbers have no device.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/command_line.h"
#include "app/program_windows.h"

using namespace ro400;

namespace {

std::unique_ptr<ProgramWindows> demoWindows(const QStringList& args)
{
    std::vector<std::string> argv;
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    const CommandLine options = parseCommandLine(argv);
    if (!options.error.empty() || !options.demo)
        qFatal("demo options refused: %s", options.error.c_str());
    auto windows = std::make_unique<ProgramWindows>(options.demo);
    windows->lcd.findPorts = [] { return std::vector<PortDescription>{}; };
    return windows;
}

template <typename T> T* child(ProgramWindows& windows, const char* name)
{
    T* found = windows.lcd.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

}  // namespace

class TestDemoWindow : public QObject {
    Q_OBJECT

private slots:
    void loadReadsTheChosenSupply_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("model");
        QTest::newRow("the default supply") << QStringList{"--demo"} << "KTM 400/24-10";
        QTest::newRow("an adjustable one")
            << QStringList{"--demo", "--model", "KTAM-20"} << "KTAM 400/24-20";
    }
    void loadReadsTheChosenSupply()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, model);
        auto windows = demoWindows(args);
        QVERIFY(QTest::qWaitForWindowExposed(&windows->lcd));
        QTRY_VERIFY(!child<QTimer>(*windows, "Timer2")->isActive());
        QTest::mouseClick(child<QPushButton>(*windows, "Button1"), Qt::LeftButton);
        QTRY_VERIFY(windows->lcd.idle());

        QVERIFY(!child<QTimer>(*windows, "Timer1")->isActive());
        QCOMPARE(child<QLabel>(*windows, "modell")->text(), model);
        QCOMPARE(child<QLineEdit>(*windows, "bst")->text(), QString("5000"));
        const auto& requests = windows->lcd.demoLine()->supply().requests();
        QCOMPARE(requests.size(), std::size_t(2));
        QCOMPARE(windows->lcd.demoLine()->port(), std::string("COM1"));
    }

    // A Send of the loaded values, one of them changed, reaches the supply.
    void sendWritesIntoTheSupply()
    {
        auto windows = demoWindows({"--demo"});
        QVERIFY(QTest::qWaitForWindowExposed(&windows->lcd));
        QTRY_VERIFY(!child<QTimer>(*windows, "Timer2")->isActive());
        QTest::mouseClick(child<QPushButton>(*windows, "Button1"), Qt::LeftButton);
        QTRY_VERIFY(windows->lcd.idle());
        QLineEdit* bst = child<QLineEdit>(*windows, "bst");
        bst->selectAll();
        QTest::keyClicks(bst, "8760");
        QTest::mouseClick(child<QPushButton>(*windows, "BTNexit"), Qt::LeftButton);
        QTRY_VERIFY(windows->lcd.idle());

        QCOMPARE(child<QLabel>(*windows, "Label9")->text(), QString("Übertragung erfolgreich!"));
        QCOMPARE(windows->lcd.demoLine()->supply().config().operatingHours, 8760u);
    }

    // What the user types during a Load reaches the field once the read-out
    // has filled it, as on a window that waits for its line: it neither
    // shows at once nor overwrites the supply's value afterwards.
    void inputDuringALoadWaitsForIt()
    {
        auto windows = demoWindows({"--demo"});
        QVERIFY(QTest::qWaitForWindowExposed(&windows->lcd));
        QTRY_VERIFY(!child<QTimer>(*windows, "Timer2")->isActive());
        QLineEdit* bst = child<QLineEdit>(*windows, "bst");
        QTest::mouseClick(child<QPushButton>(*windows, "Button1"), Qt::LeftButton);
        QVERIFY(!windows->lcd.idle());
        QTest::keyClicks(bst, "1");
        QCOMPARE(bst->text(), QString());
        QTRY_VERIFY(windows->lcd.idle());
        QTRY_COMPARE(bst->text(), QString("50001"));
        QCOMPARE(windows->lcd.snapshot().bst, std::string("50001"));
    }

    // COM2 has no device in the demo: its Load ends as a missing port does.
    void otherPortsHaveNoDevice()
    {
        auto windows = demoWindows({"--demo"});
        QVERIFY(QTest::qWaitForWindowExposed(&windows->lcd));
        QTRY_VERIFY(!child<QTimer>(*windows, "Timer2")->isActive());
        child<QComboBox>(*windows, "comport")->setCurrentIndex(1);
        QTest::mouseClick(child<QPushButton>(*windows, "Button1"), Qt::LeftButton);
        QTRY_VERIFY(child<QTimer>(*windows, "Timer1")->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!child<QTimer>(*windows, "Timer1")->isActive(), 60000);
        QVERIFY(child<QLabel>(*windows, "Label9")->text().startsWith("Port COM2 existiert nicht"));
        QVERIFY(windows->lcd.demoLine()->supply().requests().empty());
    }
};

QTEST_MAIN(TestDemoWindow)
#include "test_demo_window.moc"
