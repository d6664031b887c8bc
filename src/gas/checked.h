// Checked double arithmetic and the program's one rounding rule.
#pragma once

#include <cstdint>

namespace kinetra {

// Each operation returns the IEEE-754 double result and throws FloatError where that
// result would be an infinity or a NaN. Arguments are assumed finite.
double Add(double a, double b);
double Sub(double a, double b);
double Mul(double a, double b);
// Division by zero: FloatError DivisionByZero, or InvalidOperation when a is zero too.
double Div(double a, double b);
double Sqrt(double a);  // a negative or NaN argument is an InvalidOperation

// The signed 64-bit integer nearest to x, halves to the even neighbour, taken from the
// double exactly as computed. Throws InvalidOperation when x lies outside the int64 range.
std::int64_t Round(double x);

// Round(x * 10^decimals) / 10^decimals, for decimals 0..3; a result of zero is +0. Throws
// std::out_of_range for any other number of decimals, which no read-out uses.
double RoundTo(double x, int decimals);

}  // namespace kinetra
