#pragma once
// Bounds of one request on the line.

#include <cstddef>

#include "exchange/clock.h"

namespace ro400::exchange {

inline constexpr std::size_t kMaxReplyBytes = 50;
inline constexpr Micros kReadGap = 20 * kMillisecond;    // longest pause between two bytes
inline constexpr Micros kReadTotal = 150 * kMillisecond; // 50 x 1 ms + 100 ms
inline constexpr Micros kWriteTotal = 80 * kMillisecond;

// The retry cycle: a tick every 250 ms; after 15 ticks without success the
// communication counts as failing.
inline constexpr int kRetryLimit = 15;
inline constexpr Micros kRetryInterval = 250 * kMillisecond;

}  // namespace ro400::exchange
