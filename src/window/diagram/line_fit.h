// A least-squares line through recorded points, and what it says about the law in words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "diagram_form.h"
#include "laws.h"
#include "record_texts.h"

namespace kinetra {

// y = Intercept + Slope·x by least squares, taken point by point: the means and the sums of
// squared deviations are updated as each point comes (Welford), which keeps the digits that
// sums of x² lose when the values lie far from zero, as temperatures in kelvin do.
class LineFit {
public:
    void Add(const PlotPoint& p);

    std::size_t Count() const { return count_; }
    // Two points or more, not all at the same x: otherwise no line is fitted (a vertical
    // line is no function of x, and one point fixes no slope).
    bool Defined() const { return count_ >= 2 && sxx_ > 0.0; }
    double Slope() const { return sxy_ / sxx_; }
    double Intercept() const { return meanY_ - Slope() * meanX_; }

private:
    std::size_t count_ = 0;
    double meanX_ = 0.0, meanY_ = 0.0;
    double sxx_ = 0.0, sxy_ = 0.0;  // Σ(x − x̄)², Σ(x − x̄)(y − ȳ)
};

// The coordinates a law's rows are fitted in when drawn in form: Boyle's law, and the ideal
// gas law against the volume, as P against 1/V, whose slope is P·V; every other form as it is.
DiagramForm FitForm(Law law, DiagramForm form);

// value to three significant digits, or to whole units when it has more digits before the
// point, and never to more than maxDecimals; with the read-outs' separator and a minus sign.
std::string SignificantText(double value, std::string_view separator, int maxDecimals = 6);

// What the fitted line of law's rows in form says, from texts.Fits: the law's constant, and
// for the temperature forms where the line meets zero, in the axis's unit. Empty when the
// fit is not defined or, in a temperature form, when the line never meets zero.
std::string FitText(Law law, DiagramForm form, const LineFit& fit, const RecordTexts& texts,
                    std::string_view separator);

}  // namespace kinetra
