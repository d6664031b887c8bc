// The chosen law's curve, axes and present point, from the main window's state and sliders.
#include "law_diagram.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "checked.h"
#include "float_error.h"
#include "gas_laws.h"
#include "gases.h"
#include "number_text.h"
#include "readouts.h"
#include "recorded_series.h"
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

// What r's slider can show now, in the state's unit.
Range SliderEnds(const TfGases& g, Readout r) {
    const SliderScale& s = ScaleOf(r);
    const TrackBar& slider = g.*s.slider;
    return {SliderReading(s, slider.Min()), SliderReading(s, slider.Max())};
}

// What the slider of a quantity can show, by the sliders' own scales; for the total amount,
// the sums of the two gas sliders' ends.
Range SliderRange(const TfGases& g, Column quantity) {
    switch (quantity) {
    case Column::Volume: return SliderEnds(g, Readout::Volume);
    case Column::Pressure: return SliderEnds(g, Readout::PressureATM);
    case Column::Temperature: return SliderEnds(g, Readout::TemperatureC);
    default: break;
    }
    const Range gas1 = SliderEnds(g, Readout::Gas1), gas2 = SliderEnds(g, Readout::Gas2);
    return {gas1.lo + gas2.lo, gas1.hi + gas2.hi};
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

// The law's formula for the vertical quantity at x in form, the others held at the present
// state; the gas model's own functions, so that the values are the ones a slider would give.
double CurveValue(DiagramForm form, const GasState& s, double x) {
    switch (form) {
    case DiagramForm::PressureVolume: break;
    case DiagramForm::PressureInverseVolume:
        return x == 0.0 ? 0.0 : CalcPressure(1.0 / x, s.Temperature, s.Quantity);
    case DiagramForm::PressureKelvin: return CalcPressure(s.Volume, x, s.Quantity);
    case DiagramForm::PressureCelsius: return CalcPressure(s.Volume, x + ZeroCelsius, s.Quantity);
    case DiagramForm::VolumeKelvin: return CalcVolume(s.Pressure, x, s.Quantity);
    case DiagramForm::VolumeCelsius: return CalcVolume(s.Pressure, x + ZeroCelsius, s.Quantity);
    case DiagramForm::VolumeAmount: return CalcVolume(s.Pressure, s.Temperature, x);
    case DiagramForm::ProductAgainstAmountTemperature: return x * GasConstant;
    }
    return CalcPressure(x, s.Temperature, s.Quantity);
}

// Where the law's line lies within the sliders along the horizontal axis of form (Curve),
// and where that axis starts (at absolute zero or the origin in the straight-line forms).
struct XSpan {
    double axisMin, lo, hi;
};

XSpan XSpanOf(const TfGases& g, DiagramForm form) {
    switch (XQuantity(form)) {
    case AxisQuantity::Kelvin: {
        const Range t = SliderRange(g, Column::Temperature);
        return {0.0, t.lo, t.hi};
    }
    case AxisQuantity::Celsius: {
        const Range t = SliderRange(g, Column::Temperature);
        return {-ZeroCelsius, t.lo - ZeroCelsius, t.hi - ZeroCelsius};
    }
    case AxisQuantity::InverseVolume: {
        const Range v = SliderRange(g, Column::Volume);
        return {0.0, 1.0 / v.hi, 1.0 / v.lo};
    }
    case AxisQuantity::AmountTemperature: {
        const Range n = SliderRange(g, Column::Gas), t = SliderRange(g, Column::Temperature);
        return {0.0, n.lo * t.lo, n.hi * t.hi};
    }
    case AxisQuantity::Amount: {
        const Range n = SliderRange(g, Column::Gas);
        return {n.lo, n.lo, n.hi};
    }
    default: break;
    }
    const Range v = SliderRange(g, Column::Volume);
    return {v.lo, v.lo, v.hi};
}

// What the sliders reach of the vertical quantity of form.
Range YSliderRange(const TfGases& g, DiagramForm form) {
    switch (YQuantity(form)) {
    case AxisQuantity::Volume: return SliderRange(g, Column::Volume);
    case AxisQuantity::PressureVolume: {
        const Range p = SliderRange(g, Column::Pressure), v = SliderRange(g, Column::Volume);
        return {p.lo * v.lo, p.hi * v.hi};
    }
    default: break;
    }
    return SliderRange(g, Column::Pressure);
}

// A value as its read-out shows it, with the unit; a value too large to round is written
// as it is.
std::string ValueText(double value, Column quantity, const std::string& separator) {
    double shown = value;
    try {
        shown = RoundTo(value, QuantityOf(ReadoutOf(quantity)).decimals);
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

DiagramAxis Axis(AxisQuantity quantity, double min, double max, double step,
                 const std::string& separator, const RecordTexts& texts) {
    DiagramAxis axis{quantity, AxisTitle(quantity, texts), min, max, {}};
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

// The state's values as the read-outs show them; the state itself when they cannot round it.
GasState ShownState(const GasState& s) {
    try {
        const ReadoutValues r = ComputeReadouts(s.Volume, s.Pressure, s.Temperature, s.Quantity,
                                                s.Quantity1, s.Quantity2);
        GasState shown = s;
        shown.Volume = r.Volume;
        shown.Pressure = r.Pressure;
        shown.Temperature = r.Temperature;
        shown.Quantity = r.Gas;
        return shown;
    } catch (const FloatError&) {
        return s;
    }
}

}  // namespace

LawDiagram DiagramOf(const TfGases& g, const RecordTexts& texts, const DiagramForms& forms) {
    const Law law = SelectedLaw(g);
    const DiagramForm form = forms.Of(law);
    const LawPlot plot = PlotOf(law);
    const GasState& s = g.State();
    const std::string& separator = g.DecimalSeparator;

    LawDiagram d{};
    d.Mode = law;
    d.Form = form;
    const XSpan xs = XSpanOf(g, form);
    const Range ys = YSliderRange(g, form);
    d.X = Axis(XQuantity(form), xs.axisMin, xs.hi, NiceStep(xs.hi - xs.axisMin, kXIntervals),
               separator, texts);

    Range yr = ys;
    try {
        d.Curve.reserve(kCurveSteps + 1);
        for (int i = 0; i <= kCurveSteps; ++i) {
            const double x = i == kCurveSteps ? xs.hi : xs.lo + (xs.hi - xs.lo) * i / kCurveSteps;
            const double y = CurveValue(form, s, x);
            d.Curve.push_back({x, y});
            yr = {std::min(yr.lo, y), std::max(yr.hi, y)};
        }
        // Straight in every form whose axis starts before the sliders: two points draw it.
        if (xs.axisMin < xs.lo) {
            for (double x : {xs.axisMin, xs.lo}) {
                const double y = CurveValue(form, s, x);
                d.Extension.push_back({x, y});
                yr = {std::min(yr.lo, y), std::max(yr.hi, y)};
            }
        }
    } catch (const FloatError&) {
        // A state that a long lesson drove to zero has no curve; the axes stay the sliders'.
        d.Curve.clear();
        d.Extension.clear();
        yr = ys;
    }
    if (OriginForm(form) || TemperatureForm(form)) yr.lo = std::min(yr.lo, 0.0);
    if (!std::isfinite(yr.hi - yr.lo)) yr = ys;
    double step = NiceStep(yr.hi - yr.lo, kYIntervals);
    double ymin = std::floor(yr.lo / step) * step, ymax = std::ceil(yr.hi / step) * step;
    if (!std::isfinite(ymin) || !std::isfinite(ymax)) {
        step = NiceStep(ys.hi - ys.lo, kYIntervals);
        ymin = std::floor(ys.lo / step) * step;
        ymax = std::ceil(ys.hi / step) * step;
    }
    d.Y = Axis(YQuantity(form), ymin, ymax, step, separator, texts);
    d.AbsoluteZero = TemperatureForm(form);
    d.AbsoluteZeroName = d.AbsoluteZero ? texts.AbsoluteZero : std::string();

    d.CurveName = texts.LawNames[static_cast<std::size_t>(law)];
    d.Title = HeldColumns(law, form).empty()
                  ? d.CurveName
                  : FillText(texts.Title,
                             {d.CurveName,
                              ValueText(StateValue(s, plot.held1), plot.held1, separator),
                              ValueText(StateValue(s, plot.held2), plot.held2, separator)});
    // Outside is judged on what the read-outs show: a state a hair beyond a slider's end that
    // they round to the end lies on it.
    const GasState shown = ShownState(s);
    auto beyond = [&g, &shown](Column c) {
        const Range r = SliderRange(g, c);
        const double v = StateValue(shown, c);
        return v < r.lo || v > r.hi;
    };
    d.PresentOutside = beyond(plot.x) || beyond(plot.y);
    if (form == DiagramForm::ProductAgainstAmountTemperature) {
        d.PresentOutside = d.PresentOutside || beyond(Column::Temperature) || beyond(Column::Gas);
    }
    const PlotPoint at = FormPoint(form, s);
    d.Present = {std::clamp(at.X, d.X.Min, d.X.Max), std::clamp(at.Y, d.Y.Min, d.Y.Max)};
    const double px = StateValue(s, plot.x), py = StateValue(s, plot.y);
    d.PresentName = d.PresentOutside
                        ? FillText(texts.PresentOutside, {ValueText(px, plot.x, separator),
                                                          ValueText(py, plot.y, separator)})
                        : texts.Present;
    d.RecordedName = texts.Recorded;
    return d;
}

}  // namespace kinetra
