// Number to text in the general format with at most 15 significant digits.
#pragma once

#include <string>
#include <string_view>

namespace kinetra {

// Writes a finite double rounded to 15 significant digits: positional from 1E-5 up to below
// 1E15, "mE±e" otherwise, no trailing zeros, never "-0". The separator stands between the
// integer and the fraction digits (one character, UTF-8). Throws FloatError for an infinity
// or a NaN, which the gas model never produces.
std::string FloatToText(double value, std::string_view decimalSeparator);

}  // namespace kinetra
