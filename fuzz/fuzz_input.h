#pragma once
// Reads a fuzzer's input as a stream of small decisions: a byte, a flag, a
// number in a range. Past the end every read gives 0, so any input, even an
// empty one, describes a complete case.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ro400::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool flag() { return byte() & 1; }
    // A value in [low, high], both ends included.
    int inRange(int low, int high)
    {
        const unsigned span = static_cast<unsigned>(high - low) + 1;
        const unsigned raw = static_cast<unsigned>(byte()) << 8 | byte();
        return low + static_cast<int>(raw % span);
    }
    // Everything not read yet.
    std::vector<std::uint8_t> rest()
    {
        std::vector<std::uint8_t> r(data_ + pos_, data_ + size_);
        pos_ = size_;
        return r;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace ro400::fuzz
