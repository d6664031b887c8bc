// The six numbers that describe the enclosed gas, and the standard conditions.
#pragma once

#include "constants.h"

namespace kinetra {

struct GasState {
    double Volume;       // L
    double Pressure;     // kPa
    double Temperature;  // K
    double Quantity1;    // mol, gas 1 (blue)
    double Quantity2;    // mol, gas 2 (green)
    double Quantity;     // mol in all
};

// Standard conditions. 0.9 + 0.1 is exactly 1 in double precision; the state does not meet
// the gas law exactly (one mole at these conditions takes 22.4127 L with GasConstant).
constexpr double StandardVolume = 22.4;          // L
constexpr double StandardPressure = KilopascalsPerAtmosphere;  // kPa
constexpr double StandardTemperature = ZeroCelsius;            // K
constexpr double StandardQuantity = 1.0;         // mol
constexpr double StandardQuantity1 = 0.9;        // mol
constexpr double StandardQuantity2 = 0.1;        // mol

constexpr GasState StandardState{StandardVolume,    StandardPressure,  StandardTemperature,
                                 StandardQuantity1, StandardQuantity2, StandardQuantity};

}  // namespace kinetra
