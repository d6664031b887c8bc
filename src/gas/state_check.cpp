// The consistency rule of the gas state.
#include "state_check.h"

#include <cmath>

#include "constants.h"

namespace kinetra {

StateFault CheckState(const GasState& s) {
    // Each test is written so that a NaN fails it.
    if (!(s.Volume > 0.0)) return StateFault::VolumeNotPositive;
    if (!(s.Pressure > 0.0)) return StateFault::PressureNotPositive;
    if (!(s.Temperature > 0.0)) return StateFault::TemperatureNotPositive;
    if (!(s.Quantity > 0.0)) return StateFault::QuantityNotPositive;
    if (!(s.Quantity1 >= 0.0)) return StateFault::Gas1Negative;
    if (!(s.Quantity2 >= 0.0)) return StateFault::Gas2Negative;
    // Two huge amounts may add up to an infinity; the difference is then no number and fails.
    if (!(std::fabs(s.Quantity - (s.Quantity1 + s.Quantity2)) <= AmountTolerance)) {
        return StateFault::AmountsDisagree;
    }
    return StateFault::None;
}

bool ObeysGasLaw(const GasState& s) {
    if (CheckState(s) != StateFault::None) return false;
    // Each factor split into a mantissa in [0.5, 1) and a power of two: the products of the
    // mantissas cannot overflow or vanish, and the powers add up exactly.
    int ep = 0, ev = 0, en = 0, er = 0, et = 0;
    const double pv = std::frexp(s.Pressure, &ep) * std::frexp(s.Volume, &ev);
    const double nrt = (std::frexp(s.Quantity, &en) * std::frexp(GasConstant, &er)) *
                       std::frexp(s.Temperature, &et);
    const int power = (ep + ev) - (en + er + et);
    // pv / nrt lies between 1/4 and 8: beyond four powers of two the ratio is below 1/2 or
    // above 4, far off in any case.
    if (power < -4 || power > 4) return false;
    const double ratio = std::ldexp(pv / nrt, power);
    return std::fabs(ratio - 1.0) <= GasLawTolerance;
}

}  // namespace kinetra
