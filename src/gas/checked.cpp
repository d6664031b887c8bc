// Checked double arithmetic: the replacement for hardware floating-point traps.
#include "checked.h"

#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

#include "float_error.h"
#include "text_mark.h"

namespace kinetra {

namespace {

double Finite(double r) {
    if (std::isnan(r)) throw FloatError(FloatError::Kind::InvalidOperation);
    if (std::isinf(r)) throw FloatError(FloatError::Kind::Overflow);
    return r;
}

constexpr double kPowersOfTen[] = {1.0, 10.0, 100.0, 1000.0};  // by number of decimals

}  // namespace

FloatError::FloatError(Kind kind)
    : std::runtime_error(
          kind == Kind::DivisionByZero     ? KT_TEXT("Kinetra", "Division by zero")
          : kind == Kind::InvalidOperation ? KT_TEXT("Kinetra", "Invalid floating point operation")
                                           : KT_TEXT("Kinetra", "Floating point overflow")),
      kind_(kind) {}

double Add(double a, double b) { return Finite(a + b); }
double Sub(double a, double b) { return Finite(a - b); }
double Mul(double a, double b) { return Finite(a * b); }

double Div(double a, double b) {
    if (b == 0.0) {
        throw FloatError(a == 0.0 ? FloatError::Kind::InvalidOperation
                                  : FloatError::Kind::DivisionByZero);
    }
    return Finite(a / b);
}

double Sqrt(double a) {
    // Written so that a NaN fails the test too: it would otherwise pass through as the root.
    if (!(a >= 0.0)) throw FloatError(FloatError::Kind::InvalidOperation);
    return Finite(std::sqrt(a));
}

std::int64_t Round(double x) {
    // -2^63 is a double; 2^63 is the first double above the range.
    constexpr double kLow = -9223372036854775808.0;
    constexpr double kHigh = 9223372036854775808.0;
    if (!(x >= kLow && x < kHigh)) throw FloatError(FloatError::Kind::InvalidOperation);
    const double below = std::floor(x);
    // Exact for |x| >= 0.5. Between -0.5 and 0 the sum 1 + x may round, but only up to 0.5
    // or 1, and both still lead to 0, the right answer there.
    const double fraction = x - below;
    double nearest = below;
    if (fraction > 0.5) {
        nearest = below + 1.0;
    } else if (fraction == 0.5 && std::fmod(below, 2.0) != 0.0) {
        nearest = below + 1.0;
    }
    return static_cast<std::int64_t>(nearest);
}

double RoundTo(double x, int decimals) {
    if (decimals < 0 || decimals >= int(std::size(kPowersOfTen))) {
        throw std::out_of_range("RoundTo rounds to 0 to 3 decimals, not " +
                                std::to_string(decimals));
    }
    const double scale = kPowersOfTen[decimals];
    // The integer 0 converts to +0, so a value that rounds to zero is never -0.
    return static_cast<double>(Round(Mul(x, scale))) / scale;
}

}  // namespace kinetra
