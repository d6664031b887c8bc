// The rule that tells a gas state that can exist from one that cannot.
#pragma once

#include "gas_state.h"

namespace kinetra {

// The most the total may differ from the sum of the two gases: one step of a gas slider
// (0.01 mol), with room for a step whose double lies a hair above 0.01. Smaller differences
// come from the sliders' normal rounding.
inline constexpr double AmountTolerance = 0.01 + 1e-9;  // mol

// Why a state cannot exist, the first condition that fails in this order.
enum class StateFault {
    None,
    VolumeNotPositive,       // Volume <= 0 L
    PressureNotPositive,     // Pressure <= 0 kPa
    TemperatureNotPositive,  // Temperature <= 0 K
    QuantityNotPositive,     // Quantity <= 0 mol
    Gas1Negative,            // Quantity1 < 0 mol
    Gas2Negative,            // Quantity2 < 0 mol
    AmountsDisagree,         // |Quantity - (Quantity1 + Quantity2)| > AmountTolerance
};

// Checks the state in doubles, as the fields hold it; a value that is not a number fails
// its condition.
StateFault CheckState(const GasState& state);

}  // namespace kinetra
