// Fitting a line to recorded points and writing what it found.
#include "line_fit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "text_mark.h"

namespace kinetra {

void LineFit::Add(const PlotPoint& p) {
    ++count_;
    // The deviation from the old mean has to be taken before the mean moves; the sums below need
    // it together with the new one.
    const double dx = p.X - meanX_;
    meanX_ += dx / static_cast<double>(count_);
    meanY_ += (p.Y - meanY_) / static_cast<double>(count_);
    // The new mean of x with the old deviation: the update of the co-moments that stays exact
    // for two points and loses no digits to large means.
    sxx_ += dx * (p.X - meanX_);
    // Points (1, 2) and (3, 6): the first leaves both sums at 0; the second has dx 2 and means 2
    // and 4, so sxx_ is 2 and sxy_ is 4. The slope is then 2 and the intercept 0.
    sxy_ += dx * (p.Y - meanY_);
}

DiagramForm FitForm(Law law, DiagramForm form) {
    // Against V these rows lie on a hyperbola, which a straight line cannot fit.
    if (form == DiagramForm::PressureVolume && (law == Law::Boyle || law == Law::Ideal)) {
        return DiagramForm::PressureInverseVolume;
    }
    return form;
}

std::string SignificantText(double value, std::string_view separator, int maxDecimals) {
    if (!std::isfinite(value)) return {};
    auto digits = [](double v, int decimals) {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v,
                                       std::chars_format::fixed, decimals).ptr;
        return std::string(buffer, end);
    };
    int decimals = 0;
    if (value != 0.0) {
        const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        // 24.87 has magnitude 1 and gets one decimal, 24.9; 0.0123 has magnitude -2 and gets four.
        // From 100 upwards there are none. Zero skips this, having no logarithm.
        decimals = std::max(0, 2 - magnitude);
    }
    decimals = std::min(decimals, maxDecimals);
    std::string text = digits(std::fabs(value), decimals);
    // Rounding up to the next power of ten (9.996 to 10.00) leaves a digit too many.
    double shown = 0.0;
    // Reads the text back while it still has a point; the separator may go in only after this.
    std::from_chars(text.data(), text.data() + text.size(), shown);
    // 9.996 with two decimals reads 10.00, which reaches 10 to the power 1, so it is written again
    // as 10.0.
    if (decimals > 0 && shown >= std::pow(10.0, 3 - decimals)) {
        text = digits(std::fabs(value), decimals - 1);
    }
    // A small negative value that rounds to zero is written without the minus sign.
    bool zero = true;
    for (char c : text) zero = zero && (c == '0' || c == '.');
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, separator);
    return (value < 0.0 && !zero ? "\u2212" : "") + text;
}

std::string FitText(Law law, DiagramForm form, const LineFit& fit, const RecordTexts& texts,
                    std::string_view separator) {
    if (!fit.Defined()) return {};
    // The ideal gas law against the volume is fitted like Boyle's, so its slope is P·V and it
    // borrows Boyle's sentence.
    const std::string& text = texts.Fits[static_cast<std::size_t>(law == Law::Ideal &&
                                                                  form == DiagramForm::PressureVolume
                                                              ? Law::Boyle
                                                              : law)];
    const std::string slope = SignificantText(fit.Slope(), separator);
    if (!TemperatureForm(form)) return FillText(text, {slope});
    // A level line never meets zero, and the division below would fail.
    if (fit.Slope() == 0.0) return {};
    const bool celsius = XQuantity(form) == AxisQuantity::Celsius;
    // From 0 = a + b·x follows x = -a / b: slope 0.5 and intercept 136.575 give -273.15.
    const double zeroAt = -fit.Intercept() / fit.Slope();
    const std::string at =
        SignificantText(zeroAt, separator, AxisDecimals(XQuantity(form))) +
        (celsius ? " \u00b0" "C" : " K");
    return FillText(text, {slope, at});
}

}  // namespace kinetra
