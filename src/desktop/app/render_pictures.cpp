// Build step: draws the pictures the program shows at start-up once, into
// files it carries as resources, so no start pays for drawing them.
// Usage: render-pictures OUTPUT_DIR
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "widgets/built_pictures.h"
#include "widgets/pictures.h"

namespace {

bool store(const QDir& dir, const ro400::BuiltPicture& picture, const QPixmap& drawn)
{
    QFile file(dir.filePath(picture.file()));
    const QByteArray pixels = ro400::pixelsOf(drawn, picture.format);
    return file.open(QIODevice::WriteOnly) && file.write(pixels) == pixels.size();
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1])))
        return 2;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const QSize size : {QSize(1007, 129), QSize(545, 129)})
        ok = store(dir, ro400::banner(size.width(), size.height()),
                   ro400::drawBanner(size.width(), size.height()))
             && ok;
    const QIcon icon = ro400::programIcon();
    for (int size : ro400::kWindowIconSizes)
        ok = store(dir, ro400::iconPicture(size), icon.pixmap(size, size)) && ok;
    return ok ? 0 : 1;
}
