/*
 * Creates the program's windows and names the application to Qt. The main window is shown and
 * handed the about and instructions windows that it opens.
 */
#include "app/program_windows.h"

#include <QApplication>

#include "about/program_version.h"
#include "main/language_texts.h"

namespace ro400 {

ProgramWindows::ProgramWindows()
{
    lcd.show();
    lcd.setSecondaryWindows(&Info, &anleitung);
    // Without this, an open secondary window would keep the event loop running after the main
    // window closes.
    Info.setAttribute(Qt::WA_QuitOnClose, false);
    anleitung.setAttribute(Qt::WA_QuitOnClose, false);
}

void setApplicationIdentity()
{
    QApplication::setApplicationName(QStringLiteral("ro400-config"));
    QApplication::setApplicationVersion(QString::fromUtf8(kProgramVersion.data(), kProgramVersion.size()));
    // On X11 the desktop shows this beside each window caption.
    QApplication::setApplicationDisplayName(
        QString::fromUtf8(kApplicationTitle.data(), kApplicationTitle.size()));
}

}  // namespace ro400
