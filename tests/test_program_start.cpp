// What the window program says on its own at start-up: nothing. Every
// message the toolkit or the program writes (warnings included) would land
// on the technician's terminal.
#include <QtTest>
#include <memory>

#include "app/program_windows.h"

using namespace ro400;

namespace {

QStringList messages;

void collect(QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; }

}  // namespace

class TestProgramStart : public QObject {
    Q_OBJECT

private slots:
    void init() { messages.clear(); }

    // The three windows as the program creates them, the about window shown
    // and named for screen readers in both languages.
    void startUpWritesNothing()
    {
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        {
            ProgramWindows windows;
            QVERIFY(QTest::qWaitForWindowExposed(&windows.lcd));
            QTRY_VERIFY(windows.secondaryWindowsCreated());
            windows.lcd.Info1Click();
            windows.lcd.englischClick();
            windows.lcd.Info1Click();
            windows.lcd.deutschClick();
            windows.lcd.Bedienung1Click();
            QCoreApplication::processEvents();
        }
        qInstallMessageHandler(previous);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }
};

QTEST_MAIN(TestProgramStart)
#include "test_program_start.moc"
