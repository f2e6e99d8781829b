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

}  // namespace ro400
