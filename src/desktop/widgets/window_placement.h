#pragma once
// Where a window goes on a screen that may be smaller than it.

#include <QPoint>
#include <QRect>

namespace ro400 {

// The top-left corner for a window's frame: where it is, moved only as far
// as it takes to stay inside the available area. A window larger than the
// area keeps its top-left corner at the area's top-left, so its title bar
// and first controls stay reachable.
QPoint keptInside(const QRect& frame, const QRect& available);

}  // namespace ro400
