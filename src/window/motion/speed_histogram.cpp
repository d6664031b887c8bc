// The speed chart's bars and curves, from the moving molecules and the temperature.
#include "speed_histogram.h"

#include <cmath>

#include "speed_distribution.h"

namespace kinetra {

SpeedHistogram SpeedHistogramOf(const std::vector<MovingMolecule>& molecules, double kelvin) {
    using H = SpeedHistogram;
    H h;
    std::array<std::array<int, H::kBars>, 2> counts{};
    for (const MovingMolecule& m : molecules) {
        const int gas = m.gas == 2 ? 1 : 0;
        ++h.molecules[gas];
        const double speed = std::hypot(m.vx, m.vy) / PixelsPerMetre;
        const double bar = std::floor(speed / H::kBarWidth);
        if (bar >= 0.0 && bar < H::kBars) ++counts[gas][std::size_t(bar)];
    }
    for (int gas = 0; gas < 2; ++gas) {
        if (h.molecules[gas] == 0) continue;
        for (int i = 0; i < H::kBars; ++i) {
            h.bars[gas][i] = 100.0 * counts[gas][i] / h.molecules[gas];
        }
    }
    const double step = H::kTop / (H::kCurvePoints - 1);
    for (int gas = 0; gas < 2; ++gas) {
        // The spread in m/s: the screen's spread without the screen's scale.
        const double spread = SpeedSpread(gas + 1, kelvin) / PixelsPerMetre;
        h.curves[gas].reserve(H::kCurvePoints);
        for (int i = 0; i < H::kCurvePoints; ++i) {
            const double v = step * i;
            h.curves[gas].push_back({v, 100.0 * H::kBarWidth * SpeedDensity(v, spread)});
        }
    }
    return h;
}

}  // namespace kinetra
