// Program start: application title, the three windows in their order, and
// the event loop until the main window closes.
#include <QApplication>

#include "program_windows.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ro400::setApplicationIdentity();
    ro400::ProgramWindows windows;
    return app.exec();
}
