// What the speed chart shows: the present molecules' speeds as bars for each gas, and the
// Maxwell–Boltzmann curve of each gas at the temperature, in real molecules' metres per second.
#pragma once

#include <array>
#include <vector>

#include "molecule_motion.h"

namespace kinetra {

struct SpeedHistogram {
    static constexpr double kBarWidth = 100.0;  // m/s
    static constexpr int kBars = 25;            // from 0 to 2500 m/s
    static constexpr double kTop = kBarWidth * kBars;
    static constexpr int kCurvePoints = 126;    // every 20 m/s

    struct Point {
        double speed;  // m/s
        double share;  // % of the gas's molecules per 100 m/s
    };
    // For gas 1 and gas 2: the share of the gas's molecules whose speed lies in each bar's
    // 100 m/s, in %; all 0 for a gas without molecules. Faster molecules than the last bar
    // are left out.
    std::array<std::array<double, kBars>, 2> bars{};
    std::array<int, 2> molecules{};
    // The distribution at the temperature, as a share per 100 m/s, for gas 1 and gas 2.
    std::array<std::vector<Point>, 2> curves;
};

// The histogram of the molecules' speeds and the curves at the temperature in kelvin; with no
// molecules given, the curves alone.
SpeedHistogram SpeedHistogramOf(const std::vector<MovingMolecule>& molecules, double kelvin);

}  // namespace kinetra
