// Renders the main window offscreen into a PNG (for the README).
// Usage: make-screenshot OUT.png [en]
#include <QApplication>
#include <QPixmap>

#include "app/program_windows.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    ro400::ProgramWindows windows;
    if (argc > 2 && QByteArray(argv[2]) == "en")
        windows.lcd.englischClick();
    app.processEvents();
    return windows.lcd.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
