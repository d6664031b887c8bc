// The chosen law's curve, axes and present point, from the main window's state and sliders.
#include "law_diagram.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "checked.h"
#include "constants.h"
#include "float_error.h"
#include "gas_laws.h"
#include "gases.h"
#include "number_text.h"
#include "text_mark.h"

namespace kinetra {

namespace {

// Labelled steps along each axis, roughly: the vertical axis is the shorter.
constexpr int kXIntervals = 8;
constexpr int kYIntervals = 6;
constexpr int kMostTicks = 40;  // a bound on the tick loop, far above what the steps give

struct Range {
    double lo, hi;
};

// The quantities on the two axes, and the two that the curve holds at their present values.
struct LawPlot {
    Column x, y, held1, held2;
};

LawPlot PlotOf(Law law) {
    switch (law) {
    case Law::Amontons: return {Column::Temperature, Column::Pressure, Column::Volume, Column::Gas};
    case Law::Charles: return {Column::Temperature, Column::Volume, Column::Pressure, Column::Gas};
    case Law::Avogadro:
        return {Column::Gas, Column::Volume, Column::Pressure, Column::Temperature};
    case Law::Boyle:
    case Law::Ideal: break;
    }
    return {Column::Volume, Column::Pressure, Column::Gas, Column::Temperature};
}

// What the slider of a quantity can show, by the sliders' own scales; for the total amount,
// the sums of the two gas sliders' ends.
Range SliderRange(const TfGases& g, Column quantity) {
    switch (quantity) {
    case Column::Volume: return {g.tbVolume.Min() / 10.0, g.tbVolume.Max() / 10.0};
    case Column::Pressure:
        return {(g.tbPressure.Min() / 100.0) * KilopascalsPerAtmosphere,
                (g.tbPressure.Max() / 100.0) * KilopascalsPerAtmosphere};
    case Column::Temperature:
        return {g.tbTemperature.Min() + ZeroCelsius, g.tbTemperature.Max() + ZeroCelsius};
    default: break;
    }
    return {g.tbGas1.Min() / 100.0 + g.tbGas2.Min() / 100.0,
            g.tbGas1.Max() / 100.0 + g.tbGas2.Max() / 100.0};
}

double StateValue(const GasState& s, Column quantity) {
    switch (quantity) {
    case Column::Volume: return s.Volume;
    case Column::Pressure: return s.Pressure;
    case Column::Temperature: return s.Temperature;
    default: break;
    }
    return s.Quantity;
}

// The law's formula for the vertical quantity at x, the others held at the present state;
// the gas model's own functions, so that the values are the ones a slider would give.
double CurveValue(Law law, const GasState& s, double x) {
    switch (law) {
    case Law::Amontons: return CalcPressure(s.Volume, x, s.Quantity);
    case Law::Charles: return CalcVolume(s.Pressure, x, s.Quantity);
    case Law::Avogadro: return CalcVolume(s.Pressure, s.Temperature, x);
    case Law::Boyle:
    case Law::Ideal: break;
    }
    return CalcPressure(x, s.Temperature, s.Quantity);
}

// The read-out's decimals for the quantity.
int Decimals(Column quantity) {
    switch (quantity) {
    case Column::Volume: return 1;
    case Column::Gas: return 2;
    default: break;
    }
    return 3;
}

// A value as its read-out shows it, with the unit; a value too large to round is written
// as it is.
std::string ValueText(double value, Column quantity, const std::string& separator) {
    double shown = value;
    try {
        shown = RoundTo(value, Decimals(quantity));
    } catch (const FloatError&) {
    }
    return FloatToText(shown, separator) + " " + ColumnUnit(quantity);
}

// A round step that divides the span into about this many intervals: 1, 2 or 5 times a
// power of ten.
double NiceStep(double span, int intervals) {
    const double raw = span / intervals;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / magnitude;
    return (f <= 1.0 ? 1.0 : f <= 2.0 ? 2.0 : f <= 5.0 ? 5.0 : 10.0) * magnitude;
}

DiagramAxis Axis(Column quantity, double min, double max, double step,
                 const std::string& separator, const RecordTexts& texts) {
    DiagramAxis axis{quantity, ColumnTitle(quantity, texts), min, max, {}};
    // A multiple of the step that rounding put a hair beyond the end still marks the end.
    const double slack = step * 1e-9;
    double k = std::ceil((min - slack) / step);
    for (int n = 0; n < kMostTicks; ++n, ++k) {
        const double value = k * step;
        if (value > max + slack) break;
        const double tick = std::clamp(value, min, max);
        axis.Ticks.push_back({tick, FloatToText(tick, separator)});
    }
    return axis;
}

}  // namespace

LawDiagram DiagramOf(const TfGases& g, const RecordTexts& texts) {
    const Law law = SelectedLaw(g);
    const LawPlot plot = PlotOf(law);
    const GasState& s = g.State();
    const std::string& separator = g.DecimalSeparator;

    LawDiagram d{};
    d.Mode = law;
    const Range xs = SliderRange(g, plot.x);
    const Range ys = SliderRange(g, plot.y);
    d.X = Axis(plot.x, xs.lo, xs.hi, NiceStep(xs.hi - xs.lo, kXIntervals), separator,
                 texts);

    Range yr = ys;
    try {
        d.Curve.reserve(kCurveSteps + 1);
        for (int i = 0; i <= kCurveSteps; ++i) {
            const double x = i == kCurveSteps ? xs.hi : xs.lo + (xs.hi - xs.lo) * i / kCurveSteps;
            const double y = CurveValue(law, s, x);
            d.Curve.push_back({x, y});
            yr = {std::min(yr.lo, y), std::max(yr.hi, y)};
        }
    } catch (const FloatError&) {
        // A state that a long lesson drove to zero has no curve; the axes stay the sliders'.
        d.Curve.clear();
        yr = ys;
    }
    if (!std::isfinite(yr.hi - yr.lo)) yr = ys;
    double step = NiceStep(yr.hi - yr.lo, kYIntervals);
    double ymin = std::floor(yr.lo / step) * step, ymax = std::ceil(yr.hi / step) * step;
    if (!std::isfinite(ymin) || !std::isfinite(ymax)) {
        step = NiceStep(ys.hi - ys.lo, kYIntervals);
        ymin = std::floor(ys.lo / step) * step;
        ymax = std::ceil(ys.hi / step) * step;
    }
    d.Y = Axis(plot.y, ymin, ymax, step, separator, texts);

    d.CurveName = texts.LawNames[static_cast<std::size_t>(law)];
    d.Title = FillText(texts.Title, {d.CurveName,
                                     ValueText(StateValue(s, plot.held1), plot.held1, separator),
                                     ValueText(StateValue(s, plot.held2), plot.held2, separator)});
    const double px = StateValue(s, plot.x), py = StateValue(s, plot.y);
    d.PresentOutside = px < xs.lo || px > xs.hi || py < ys.lo || py > ys.hi;
    d.Present = {std::clamp(px, d.X.Min, d.X.Max), std::clamp(py, d.Y.Min, d.Y.Max)};
    d.PresentName = d.PresentOutside
                        ? FillText(texts.PresentOutside, {ValueText(px, plot.x, separator),
                                                          ValueText(py, plot.y, separator)})
                        : texts.Present;
    d.RecordedName = texts.Recorded;
    return d;
}

PlotPoint RecordedPoint(Law law, const ReadoutValues& values) {
    const LawPlot plot = PlotOf(law);
    return {ColumnValue(values, plot.x), ColumnValue(values, plot.y)};
}

}  // namespace kinetra
