// Number to text: 15 significant digits, positional or exponent form, trailing zeros dropped.
#include "number_text.h"

#include <cstdio>
#include <cstdlib>

namespace kinetra {

std::string FloatToText(double value, std::string_view decimalSeparator) {
    if (value == 0.0) return "0";  // also for -0
    // "%.14e" rounds the exact binary value to 15 significant digits, to nearest, and
    // already carries a rounding up into the exponent (9.999...E14 becomes 1E15).
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const bool negative = buffer[0] == '-';
    const char* p = buffer + (negative ? 1 : 0);
    std::string digits;
    digits += p[0];
    digits.append(p + 2, 14);
    const int exponent = std::atoi(p + 17);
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
