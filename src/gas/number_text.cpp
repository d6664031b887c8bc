// Number to text: 15 significant digits, positional or exponent form, trailing zeros dropped.
#include "number_text.h"

#include <charconv>
#include <cmath>

#include "float_error.h"

namespace kinetra {

std::string FloatToText(double value, std::string_view decimalSeparator) {
    if (value == 0.0) return "0";  // also for -0
    // The parsing below expects digits; "inf" or "nan" would leave none to read.
    if (std::isnan(value)) throw FloatError(FloatError::Kind::InvalidOperation);
    if (std::isinf(value)) throw FloatError(FloatError::Kind::Overflow);
    // Scientific form with 14 fraction digits rounds the exact binary value to 15 significant
    // digits, to nearest, and carries a rounding up into the exponent (9.999...E14 becomes
    // 1E15). to_chars ignores the C locale, which the GUI toolkit sets from the user's
    // settings: printf would put that locale's decimal point, maybe several bytes, in between.
    char buffer[32];
    const std::to_chars_result end = std::to_chars(
        buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const bool negative = buffer[0] == '-';
    const char* p = buffer + (negative ? 1 : 0);  // "d.ddddddddddddddde[+-]xx"
    std::string digits;
    digits += p[0];
    digits.append(p + 2, 14);
    int exponent = 0;
    std::from_chars(p + 18, end.ptr, exponent);  // after 'e' and its sign
    if (p[17] == '-') exponent = -exponent;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = negative ? "-" : "";
    if (exponent >= -5 && exponent <= 14) {
        if (exponent < 0) {
            text += "0";
            text += decimalSeparator;
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text.append(digits, 0, integerDigits);
                text += decimalSeparator;
                text.append(digits, integerDigits);
            }
        }
    } else {
        text += digits[0];
        if (digits.size() > 1) {
            text += decimalSeparator;
            text.append(digits, 1);
        }
        text += "E";
        text += std::to_string(exponent);
    }
    return text;
}

}  // namespace kinetra
