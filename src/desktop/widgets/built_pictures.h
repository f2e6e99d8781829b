#pragma once
// Pictures drawn once at build time and carried as resources of the program
// (see render-pictures). A build without them, such as the tests, draws them
// when asked.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>

namespace ro400 {

// The title-bar icon: the small sizes are all a window needs.
inline constexpr int kWindowIconSizes[] = {16, 32, 48, 64};

// A picture is stored as bare 32-bit pixels, "banner-1007x129.rgb32": no
// image format to decode at start-up. Banners are opaque, icons are not.
struct BuiltPicture {
    QString name;
    int width;
    int height;
    QImage::Format format;
    QString file() const;
};
BuiltPicture banner(int width, int height);
BuiltPicture iconPicture(int size);
QByteArray pixelsOf(const QPixmap& picture, QImage::Format format);

// The stored picture, or what `draw` makes.
QPixmap builtPicture(const BuiltPicture& picture, const std::function<QPixmap()>& draw);
QIcon builtWindowIcon();

}  // namespace ro400
