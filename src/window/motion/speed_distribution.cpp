// The speeds of the moving molecules, from the temperature and the molar masses.
#include "speed_distribution.h"

#include <cmath>
#include <numbers>

#include "constants.h"

namespace kinetra {

double MolarMass(int gas) { return gas == 2 ? MolarMass2 : MolarMass1; }

double SpeedSpread(int gas, double kelvin) {
    // R in J/(mol·K) is the same number as in kPa·L/(mol·K).
    if (!(kelvin > 0.0) || !std::isfinite(kelvin)) return 0.0;
    return PixelsPerMetre * std::sqrt(GasConstant * kelvin / MolarMass(gas));
}

double MeanSpeed(int gas, double kelvin) {
    return SpeedSpread(gas, kelvin) * std::sqrt(std::numbers::pi / 2.0);
}

double SpeedDensity(double v, double spread) {
    if (!(spread > 0.0) || v < 0.0) return 0.0;
    const double s2 = spread * spread;
    return v / s2 * std::exp(-v * v / (2.0 * s2));
}

double SpeedFraction(double v, double spread) {
    if (v < 0.0) return 0.0;
    if (!(spread > 0.0)) return 1.0;
    return -std::expm1(-v * v / (2.0 * spread * spread));
}

}  // namespace kinetra
