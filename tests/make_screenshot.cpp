// Renders the main window offscreen into a PNG (for the README).
// Usage: make-screenshot OUT.png [en]
#include <QApplication>
#include <QPixmap>

#include "anleitung.h"
#include "info.h"
#include "lcd.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    ro400::Tlcd lcd;
    ro400::TInfo info;
    ro400::Tanleitung anleitung;
    lcd.setSecondaryWindows(&info, &anleitung);
    if (argc > 2 && QByteArray(argv[2]) == "en")
        lcd.englischClick();
    lcd.show();
    app.processEvents();
    return lcd.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
