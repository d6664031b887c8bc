// The user's decimal separator, as the read-outs write it.
#pragma once

#include <string>

#include <QString>

namespace kinetra {

// The first character of a locale's decimal symbol as UTF-8, or "." when there is none
// (empty, or a broken UTF-16 sequence).
std::string DecimalSeparatorFrom(const QString& decimalPoint);

// The decimal separator of the system locale, read afresh at each call.
std::string SystemDecimalSeparator();

}  // namespace kinetra
