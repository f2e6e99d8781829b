// Program start: application title, the three windows in their order, and
// the event loop until the main window closes.
#include <QApplication>

#include "anleitung.h"
#include "info.h"
#include "language_texts.h"
#include "lcd.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ro400-config"));
    QApplication::setApplicationVersion(QString::fromUtf8(ro400::kProgramVersion.data()));
    // The title the desktop shows for the program (task bar, window list).
    QApplication::setApplicationDisplayName(QString::fromUtf8(ro400::kApplicationTitle.data()));

    ro400::Tlcd lcd;
    lcd.show();
    ro400::TInfo Info;
    ro400::Tanleitung anleitung;
    lcd.setSecondaryWindows(&Info, &anleitung);
    // Closing the main window ends the program, also while the others are open.
    Info.setAttribute(Qt::WA_QuitOnClose, false);
    anleitung.setAttribute(Qt::WA_QuitOnClose, false);

    return app.exec();
}
