// A gas state where a long lesson could have driven it: far from anything the sliders give,
// yet one that can exist and obeys the gas law, as every kept action leaves it.
#pragma once

#include <cstdint>
#include <random>

#include "gas_state.h"
#include "state_check.h"

// Sets one to three of the volume, pressure, temperature and the two amounts to zero, tiny,
// huge or ordinary values, the total to the sum of the amounts, and then one of volume,
// pressure and temperature by P·V = n·R·T from the others. False, with s unchanged, when the
// result cannot exist (no gas at all) or is off the law (a value beyond the doubles).
template <class Rng>
bool DriftState(kinetra::GasState& s, Rng& rng) {
    static const double kinds[] = {0.0, 1e-300, 5e-324, 1e300, 1e18, 0.004, 1e-3, 2.5};
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); };
    kinetra::GasState d = s;
    double* field[] = {&d.Volume, &d.Pressure, &d.Temperature, &d.Quantity1, &d.Quantity2};
    for (int i = 0, n = 1 + pick(3); i < n; ++i) {
        *field[pick(5)] = pick(2) ? kinds[pick(8)]
                                  : std::uniform_real_distribution<double>(0.0, 1000.0)(rng);
    }
    d.Quantity = d.Quantity1 + d.Quantity2;
    const double nR = d.Quantity * 8.314;
    switch (pick(3)) {
    case 0: d.Volume = (nR * d.Temperature) / d.Pressure; break;
    case 1: d.Pressure = (nR * d.Temperature) / d.Volume; break;
    default: d.Temperature = (d.Volume * d.Pressure) / nR; break;
    }
    if (kinetra::CheckState(d) != kinetra::StateFault::None || !kinetra::ObeysGasLaw(d)) {
        return false;
    }
    s = d;
    return true;
}
