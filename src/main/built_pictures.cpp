/*
 * Loads pictures from the program's resources under :/pictures/ and draws them instead when a
 * resource is missing.
 */
#include "built_pictures.h"

#include <QFile>

#include "pictures.h"

namespace ro400 {

namespace {

QString resourcePath(const QString& name) { return QStringLiteral(":/pictures/%1").arg(name); }

}  // namespace

QPixmap builtPicture(const QString& name, const std::function<QPixmap()>& draw)
{
    QPixmap stored(resourcePath(name));
    // A missing or unreadable resource gives a null pixmap, so draw runs.
    return stored.isNull() ? draw() : stored;
}

QIcon builtWindowIcon()
{
    // Only the 16-pixel file is checked. When it exists, every size is added without checking.
    if (!QFile::exists(resourcePath(QStringLiteral("icon-16.png"))))
        return programIcon();
    QIcon icon;
    for (int size : kWindowIconSizes)
        icon.addFile(resourcePath(QStringLiteral("icon-%1.png").arg(size)), QSize(size, size));
    return icon;
}

}  // namespace ro400
