#pragma once
// The main window's run-time state that several handlers share.

#include <cstdint>
#include <string>

namespace ro400 {

struct RunTimeState {
    std::int16_t voltage_system = 400;
    std::int32_t output_fixed = 0;  // 0 adjustable output, nonzero fixed
    std::uint8_t load_mode = 0;     // 1 Load, 0 Send
    std::uint8_t line_monitor_present = 0;
    std::uint8_t input_error = 0;
    std::int8_t fus_mode = -1;
    std::uint8_t config_present = 0;
    // The device path of the last try; kept while no port is selected.
    std::string port_name;
};

// What the run-time state holds at this moment: a copy, to read, for
// diagnostics and tests. Only the handlers change the state itself.
struct RunTimeView {
    int voltage_system = 0;
    int output_fixed = 0;
    int load_mode = 0;
    int line_monitor_present = 0;
    int input_error = 0;
    int config_present = 0;
    int retry_count = 0;
    std::string port_name;
};

}  // namespace ro400
