// Build step of the browser page: writes the pictures the desktop windows
// draw (banners, flags, the maker's logo, the program icon) as image files
// the page can load. Banners are photographs of a sort, so JPEG as the
// windows' designs have them; flags, logo and icons keep sharp edges and
// transparency in PNG.
// Usage: render-page-pictures OUTPUT_DIR
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include "widgets/pictures.h"

namespace {

bool save(const QDir& dir, const QString& name, const QPixmap& picture)
{
    const bool jpeg = name.endsWith(QLatin1String(".jpg"));
    return picture.save(dir.filePath(name), jpeg ? "JPEG" : "PNG", jpeg ? 85 : -1);
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1])))
        return 2;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    // The main window's and the instructions window's banners, the about
    // window's picture and the maker's logo, at their places' sizes.
    ok = save(dir, "banner-1007x129.jpg", ro400::drawBanner(1007, 129)) && ok;
    ok = save(dir, "banner-545x129.jpg", ro400::drawBanner(545, 129)) && ok;
    ok = save(dir, "banner-505x225.jpg", ro400::drawBanner(505, 225)) && ok;
    ok = save(dir, "maker-logo-193x33.png", ro400::drawMakerLogo(193, 33)) && ok;
    // The flags as the windows draw them, 32 pixels in a 33-pixel place.
    ok = save(dir, "flag-de-32.png", ro400::drawGermanFlag(32)) && ok;
    ok = save(dir, "flag-en-32.png", ro400::drawEnglishFlag(32)) && ok;
    // The program icon for the tab and the installed app: 192 and 512 are
    // the sizes an installable page is asked for, the maskable one fills
    // the shape a platform cuts it into.
    const QIcon icon = ro400::programIcon();
    for (int size : {16, 32, 192, 256})
        ok = save(dir, QStringLiteral("icon-%1.png").arg(size), icon.pixmap(size, size)) && ok;
    ok = save(dir, "icon-512.png", ro400::drawProgramIcon(512, false)) && ok;
    ok = save(dir, "icon-maskable-512.png", ro400::drawProgramIcon(512, true)) && ok;
    return ok ? 0 : 1;
}
