#pragma once
// Byte strings exchanged with the supply. Zero bytes are ordinary data; the
// length is always explicit.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ro400 {

using Bytes = std::vector<std::uint8_t>;

// Exclusive OR of bytes[first..last], both ends included. The caller makes
// sure both indices lie inside the string.
inline std::uint8_t xorOf(const Bytes& bytes, std::size_t first, std::size_t last)
{
    std::uint8_t x = 0;
    for (std::size_t i = first; i <= last; ++i)
        x ^= bytes[i];
    return x;
}

}  // namespace ro400
