/*
 * Computes a window's top-left corner by clamping each axis separately into the available area.
 */
#include "widgets/window_placement.h"

#include <algorithm>

namespace ro400 {

namespace {

int keptInside(int start, int length, int areaStart, int areaLength)
{
    // For a frame 1200 wide in an area from 0 to 1000, lastStart is max(0, -200) = 0, so the
    // window starts at the area's left edge.
    const int lastStart = std::max(areaStart, areaStart + areaLength - length);
    return std::clamp(start, areaStart, lastStart);
}

}  // namespace

QPoint keptInside(const QRect& frame, const QRect& available)
{
    return {keptInside(frame.left(), frame.width(), available.left(), available.width()),
            keptInside(frame.top(), frame.height(), available.top(), available.height())};
}

}  // namespace ro400
