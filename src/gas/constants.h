// The gas model's physical constant and unit conversions, each written once.
#pragma once

namespace kinetra {

// Universal gas constant in kPa·L·mol⁻¹·K⁻¹, the one value all four formulas use.
constexpr double GasConstant = 8.314;

// One standard atmosphere in kilopascals: the pressure slider's scale, the atm read-out and
// the barometer's scale convert through it.
constexpr double KilopascalsPerAtmosphere = 101.325;

// 0 °C in kelvin: the temperature slider's scale, the °C read-out and the thermometer's scale
// convert through it.
constexpr double ZeroCelsius = 273.15;

}  // namespace kinetra
