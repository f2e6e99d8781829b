// Build step: renders the program icon into the hicolor sizes.
// Usage: render-icons OUTPUT_DIR
#include <QDir>
#include <QGuiApplication>
#include <QIcon>

#include "widgets/pictures.h"

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QIcon icon = ro400::programIcon();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(dir) || !icon.pixmap(size, size).save(dir + "/ro400-config.png"))
            return 1;
    }
    return 0;
}
