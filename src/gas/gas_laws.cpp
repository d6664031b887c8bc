// The gas-law formulas, evaluated with exactly the grouping the read-outs depend on.
#include "gas_laws.h"

#include "checked.h"
#include "gas_state.h"

namespace kinetra {

double CalcVolume(double pressure, double temperature, double quantity) {
    return Div(Mul(Mul(quantity, GasConstant), temperature), pressure);
}

double CalcPressure(double volume, double temperature, double quantity) {
    return Div(Mul(Mul(quantity, GasConstant), temperature), volume);
}

double CalcTemperature(double volume, double pressure, double quantity) {
    return Div(Mul(volume, pressure), Mul(quantity, GasConstant));
}

double CalcQuantity(double volume, double pressure, double temperature) {
    return Div(Mul(volume, pressure), Mul(temperature, GasConstant));
}

void SplitGasQuantity(double oldTotal, double newTotal, double& quantity1, double& quantity2) {
    const double d = Sub(newTotal, oldTotal);
    quantity1 = Add(quantity1, Mul(d, 0.5));
    quantity2 = Sub(newTotal, quantity1);
    // Every test compares a difference, computed first, with its tolerance: 3.58 - 3.57 is
    // a little above 0.01 in double arithmetic, and that decides which limit applies.
    if (d > 0.0) {
        if (Sub(newTotal, 3.57) > 0.01) return;
        if (Sub(quantity2, 1.57) > 0.01) {
            quantity2 = 1.57;
            quantity1 = Sub(newTotal, quantity2);
        } else if (Sub(quantity1, 2.0) > 0.01) {
            quantity1 = 2.0;
            quantity2 = Sub(newTotal, quantity1);
        }
        return;
    }
    if (quantity2 < 0.0) {
        quantity2 = 0.0;
        quantity1 = newTotal;
    } else if (Sub(quantity1, 0.45) < -0.01) {
        quantity1 = 0.45;
        quantity2 = Sub(newTotal, quantity1);
        if (quantity2 < 0.0) {
            quantity2 = 0.0;
            quantity1 = newTotal;
        }
    }
}

}  // namespace kinetra
