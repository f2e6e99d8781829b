#pragma once
// What the page offers for its simulated supply: the models the simulator
// can be (by their identification flags, named as the tool names them) and
// the line faults it can put into its replies.

#include <cstdint>
#include <string>
#include <vector>

namespace ro400::page {

struct SupplyChoice {
    std::uint8_t flags;       // identification flags of the simulated supply
    std::string designation;  // as the status line shows the model
};

// Every recognised model: with and without line monitor, fixed or
// adjustable output, 10, 20 or 40 A, 400 or 500 V mains system (fixed
// output only). The simulator's default model first.
std::vector<SupplyChoice> supplyChoices();

// The fault names the simulator knows, "none" first.
std::vector<std::string> faultChoices();

}  // namespace ro400::page
