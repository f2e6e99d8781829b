#pragma once
// The options that choose which supply is simulated, one parser for
// ro400-sim and ro400-config --demo: --model NAME, --flags HEX, and the
// forms of the read-out. Plain C++.

#include <optional>
#include <string>
#include <vector>

#include "sim/supply_model.h"

namespace ro400::sim {

// The options read so far; model() is the supply they describe.
class ModelChoice {
public:
    // Reads the option at args[i] (and its value, moving i on) when it is
    // one of the model options; false for any other. A value that is not
    // understood sets error.
    bool take(const std::vector<std::string>& args, std::size_t& i, std::string& error);

    // Adjustable supplies send their output voltage unless told otherwise.
    SupplyModel model() const;
    bool given() const { return given_; }

private:
    SupplyModel model_;
    std::optional<bool> outputVoltageBytes_;
    bool given_ = false;
};

// The identification flags of a model by its designation, as the window
// shows it ("KTM 400/24-10", "KTAN 400/24-20"; blanks and case do not
// matter), or by its short form ("KTM-10"); none for another name.
std::optional<std::uint8_t> flagsOfModel(const std::string& name);

// The help lines of the model options, for both programs.
std::string modelOptionsHelp();

}  // namespace ro400::sim
