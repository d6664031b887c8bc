// The consistency rule of the gas state.
#include "state_check.h"

#include <cmath>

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

}  // namespace kinetra
