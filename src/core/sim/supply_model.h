#pragma once
// What a simulated RO400 supply is (its identification flags and the form of
// its read-out) and what it has stored (its configuration, in device form).

#include <array>
#include <cstdint>
#include <vector>

namespace ro400::sim {

using Bytes = std::vector<std::uint8_t>;

// Identification flag bits.
inline constexpr std::uint8_t kFlagLineMonitor = 0x80;
inline constexpr std::uint8_t kFlagAdjustable = 0x10;
inline constexpr std::uint8_t kFlag20A = 0x08;
inline constexpr std::uint8_t kFlag10A = 0x04;
inline constexpr std::uint8_t kFlag500V = 0x02;
inline constexpr std::uint8_t kFlagSystemReported = 0x01;

struct SupplyModel {
    std::uint8_t flags = kFlagLineMonitor | kFlag10A | kFlagSystemReported;  // KTM 400/24-10
    bool outputVoltageBytes = false;  // the read-out carries the output voltage set value
    bool secondVersion = false;       // line-monitor read-outs carry a second version number
    bool invertAvailable = false;     // the read-out offers the output-invert boxes (bit 0x20)
    std::array<std::uint8_t, 4> version{'1', '.', '0', '7'};
    std::array<std::uint8_t, 4> secondVersionNumber{1, 0, 2, 3};

    bool lineMonitor() const { return flags & kFlagLineMonitor; }
    bool adjustable() const { return flags & kFlagAdjustable; }
    // The voltage the input limits are offsets from: 445 for adjustable
    // supplies, else the mains system.
    int voltageSystem() const;
};

// The stored configuration (factory values by default).
struct StoredConfig {
    std::uint32_t operatingHours = 5000;  // 0..999999
    bool constantCurrent = true;          // else the second over-current mode
    bool programmingAllowed = true;
    std::uint16_t switchOffTime = 20;    // seconds, 0..999
    std::uint8_t powerGoodTenths = 204;  // 20.4 V
    // Port1 byte 1 and 2, Port4 byte 1 and 2, common byte (without 0x20).
    std::array<std::uint8_t, 5> signalBytes{0x00, 0x00, 0x00, 0x40, 0x01};
    int inputMinOffset = -30;  // volts from the voltage system
    int inputMaxOffset = 30;
    std::uint8_t outputTenthsAbove20 = 40;  // 24.0 V

    bool operator==(const StoredConfig&) const = default;
};

}  // namespace ro400::sim
