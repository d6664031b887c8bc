// The rule that tells a gas state that can exist from one that cannot.
#pragma once

#include "gas_state.h"

namespace kinetra {

// The most the total may differ from the sum of the two gases: one step of a gas slider
// (0.01 mol), with room for a step whose double lies a hair above 0.01. Smaller differences
// come from the sliders' normal rounding.
inline constexpr double AmountTolerance = 0.01 + 1e-9;  // mol

// How far P·V may lie from n·R·T, as a share of n·R·T, in a state shown as worked out. The
// sliders' steps alone move a state by up to about 1.8 % (half a step of 0.01 atm at the
// lowest pressure); a state further off mixes values of two different states.
inline constexpr double GasLawTolerance = 0.02;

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
    OffGasLaw,               // never from CheckState: the guard's rule for worked-out states
};

// Checks the state in doubles, as the fields hold it; a value that is not a number fails
// its condition.
StateFault CheckState(const GasState& state);

// Whether |P·V − n·R·T| ≤ GasLawTolerance × n·R·T, P in kPa, V in L, n the total, R the
// GasConstant. Worked out on mantissas and powers of two, so that it holds for any positive
// finite values, however huge or tiny; false for a state that CheckState refuses.
bool ObeysGasLaw(const GasState& state);

}  // namespace kinetra
