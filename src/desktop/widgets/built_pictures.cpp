/*
 * Looks up a picture's bare pixels among the program's resources, under a name made from its name
 * and size, and copies them into a pixmap. When the resource is missing or its byte count is not
 * width × height × 4, it calls `draw` instead. pixelsOf does the opposite: it flattens a pixmap
 * into rows of 4-byte pixels in the given format, the layout builtPicture reads. builtWindowIcon
 * builds the title-bar icon from the stored icon sizes.
 */
#include "widgets/built_pictures.h"

#include <QResource>
#include <cstring>

#include "widgets/pictures.h"

namespace ro400 {

QString BuiltPicture::file() const
{
    // For example, banner(1007, 129) gives "banner-1007x129.rgb32".
    return QStringLiteral("%1-%2x%3.rgb32").arg(name).arg(width).arg(height);
}

BuiltPicture banner(int width, int height)
{
    return {QStringLiteral("banner"), width, height, QImage::Format_RGB32};
}

BuiltPicture iconPicture(int size)
{
    return {QStringLiteral("icon"), size, size, QImage::Format_ARGB32_Premultiplied};
}

QByteArray pixelsOf(const QPixmap& picture, QImage::Format format)
{
    const QImage image = picture.toImage().convertToFormat(format);
    QByteArray pixels;
    // Only width × 4 bytes of each row are appended, so the rows lie back to back as builtPicture
    // expects them.
    for (int y = 0; y < image.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return pixels;
}

QPixmap builtPicture(const BuiltPicture& picture, const std::function<QPixmap()>& draw)
{
    const QResource stored(QStringLiteral(":/pictures/") + picture.file());
    const QByteArray pixels = stored.isValid() ? stored.uncompressedData() : QByteArray();
    // A missing resource gives an empty array and fails this check too; a 16 × 16 icon needs
    // exactly 1024 bytes.
    if (pixels.size() != qsizetype(picture.width) * picture.height * 4)
        return draw();
    // An image of its own: a pixmap may keep sharing the image's pixels,
    // which must outlive the unpacked resource.
    QImage image(picture.width, picture.height, picture.format);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), pixels.constData() + qsizetype(y) * picture.width * 4,
                    picture.width * 4);
    return QPixmap::fromImage(std::move(image));
}

QIcon builtWindowIcon()
{
    // Drawn only when a size is missing: programIcon() draws all of them.
    QIcon icon;
    QIcon drawn;
    for (int size : kWindowIconSizes) {
        // The callback runs only for a size that falls back to drawing, and `drawn` is shared
        // across sizes, so programIcon() runs at most once.
        icon.addPixmap(builtPicture(iconPicture(size), [&drawn, size] {
            if (drawn.isNull())
                drawn = programIcon();
            return drawn.pixmap(size, size);
        }));
    }
    return icon;
}

}  // namespace ro400
