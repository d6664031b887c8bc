// P·V = n·R·T solved for each property, and the sharing of a new total between two gases.
#pragma once

namespace kinetra {

// Each formula keeps one fixed grouping (the products left to right, the division last),
// since another grouping changes the last bits that the read-outs round; each throws
// FloatError on a zero denominator or an overflow.
double CalcVolume(double pressure, double temperature, double quantity);     // L
double CalcPressure(double volume, double temperature, double quantity);     // kPa
double CalcTemperature(double volume, double pressure, double quantity);     // K
double CalcQuantity(double volume, double pressure, double temperature);     // mol

// The amounts that the gas sliders reach, in their steps: AmountSteps per mole.
inline constexpr int AmountSteps = 100;
struct AmountRange {
    int lowest, highest;  // steps
};
inline constexpr AmountRange Gas1Amounts{45, 200};  // 0.45 … 2 mol
inline constexpr AmountRange Gas2Amounts{0, 157};   // 0 … 1.57 mol

// Shares the change from oldTotal to newTotal between the two gases (mol): gas 1 takes
// half, gas 2 the rest, then the sliders' amounts apply only as far as their tests go, each
// with a tolerance of one step.
void SplitGasQuantity(double oldTotal, double newTotal, double& quantity1, double& quantity2);

}  // namespace kinetra
