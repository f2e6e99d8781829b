#pragma once
// The set-point track bar's positions: tenths of a volt, 21.0 to 29.0 V,
// in steps of 0.1 V and pages of 1 V. The model keeps its position inside
// them; every front end draws its slider with the same range.

namespace ro400 {

struct TrackBarRange {
    int minimum;
    int maximum;
    int singleStep;
    int pageStep;
};

inline constexpr TrackBarRange kTrackBarRange{210, 290, 1, 10};

// A click in the track bar's channel beside the slider moves the slider one
// page toward the click, as the desktop's track bar does; it never sets the
// clicked value at once. A click on the slider itself grabs it and is no
// page step.
constexpr int pageToward(int position, int clicked, const TrackBarRange& range = kTrackBarRange)
{
    if (clicked == position)
        return position;
    const int moved = clicked > position ? position + range.pageStep : position - range.pageStep;
    return moved < range.minimum ? range.minimum : moved > range.maximum ? range.maximum : moved;
}

}  // namespace ro400
