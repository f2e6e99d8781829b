#pragma once
// Pictures drawn once at build time and carried as resources of the program
// (see render-pictures). A build without them, such as the tests, draws them
// when asked.

#include <QIcon>
#include <QPixmap>
#include <functional>

namespace ro400 {

// The title-bar icon: the small sizes are all a window needs.
inline constexpr int kWindowIconSizes[] = {16, 32, 48, 64};

// The resource picture `name` ("banner-1007x129.bmp"), or what `draw` makes.
QPixmap builtPicture(const QString& name, const std::function<QPixmap()>& draw);
QIcon builtWindowIcon();

}  // namespace ro400
