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

namespace {

// The sliders' amounts in mol. Each division is correctly rounded, so each is the double
// nearest its decimal value: 0.01, 0.45, 2, 1.57 and 3.57 exactly as if written so.
constexpr double kStep = 1.0 / AmountSteps;
constexpr double kLeast1 = double(Gas1Amounts.lowest) / AmountSteps;
constexpr double kMost1 = double(Gas1Amounts.highest) / AmountSteps;
constexpr double kMost2 = double(Gas2Amounts.highest) / AmountSteps;
constexpr double kMostTotal = double(Gas1Amounts.highest + Gas2Amounts.highest) / AmountSteps;
// The split's results depend on these bits: a change of the sliders' amounts is a change of
// the split's behaviour, not only of the layout.
static_assert(kStep == 0.01 && kLeast1 == 0.45 && kMost1 == 2.0 && kMost2 == 1.57 &&
              kMostTotal == 3.57);

}  // namespace

void SplitGasQuantity(double oldTotal, double newTotal, double& quantity1, double& quantity2) {
    const double d = Sub(newTotal, oldTotal);
    quantity1 = Add(quantity1, Mul(d, 0.5));
    quantity2 = Sub(newTotal, quantity1);
    // Every test compares a difference, computed first, with its tolerance: 3.58 - 3.57 is
    // a little above 0.01 in double arithmetic, and that decides which limit applies.
    if (d > 0.0) {
        if (Sub(newTotal, kMostTotal) > kStep) return;
        if (Sub(quantity2, kMost2) > kStep) {
            quantity2 = kMost2;
            quantity1 = Sub(newTotal, quantity2);
        } else if (Sub(quantity1, kMost1) > kStep) {
            quantity1 = kMost1;
            quantity2 = Sub(newTotal, quantity1);
        }
        return;
    }
    if (quantity2 < 0.0) {
        quantity2 = 0.0;
        quantity1 = newTotal;
    } else if (Sub(quantity1, kLeast1) < -kStep) {
        quantity1 = kLeast1;
        quantity2 = Sub(newTotal, quantity1);
        if (quantity2 < 0.0) {
            quantity2 = 0.0;
            quantity1 = newTotal;
        }
    }
}

}  // namespace kinetra
