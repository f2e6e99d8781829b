#pragma once
// The 16-byte configuration write message and its acknowledgement.

#include <array>
#include <cstdint>

#include "device/bytes.h"
#include "params/config_snapshot.h"

namespace ro400 {

inline constexpr std::uint8_t kWriteMessageCode = 0xF1;
inline constexpr std::size_t kWriteMessageSize = 16;

using WriteMessage = std::array<std::uint8_t, kWriteMessageSize>;

// Encodes the configuration for the identified supply: bst and uab packed
// decimal, pgood in tenths, over-current and prog flags, the five signal
// bytes, the input-voltage limits as offsets from voltageSystem (0 without
// line monitor), the check byte over offsets 1..13 and the set value
// (track bar - 200). Assumes the fields passed the complete check.
WriteMessage encodeWriteMessage(const ConfigSnapshot& config, int voltageSystem,
                                bool lineMonitorPresent);

// The supply took the configuration: the first reply byte is 0x01.
bool isWriteAcknowledged(const Bytes& reply);

}  // namespace ro400
