// Build step: draws the pictures the main window shows at start-up once, into
// files the program carries as resources, so no start pays for drawing them.
// Usage: render-pictures OUTPUT_DIR
#include <QDir>
#include <QGuiApplication>

#include "built_pictures.h"
#include "pictures.h"

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1])))
        return 2;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Uncompressed: decoding a compressed banner costs more than drawing
    // half of it.
    bool ok = ro400::drawBanner(1007, 129).save(dir.filePath("banner-1007x129.bmp"));
    const QIcon icon = ro400::programIcon();
    for (int size : ro400::kWindowIconSizes)
        ok = icon.pixmap(size, size).save(dir.filePath(QStringLiteral("icon-%1.png").arg(size))) && ok;
    return ok ? 0 : 1;
}
