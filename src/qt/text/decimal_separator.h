// The user's decimal separator, as the read-outs write it.
#pragma once

#include <string>

#include <QString>

namespace kinetra {

// The first character of a locale's decimal symbol as UTF-8, or "." when there is none
// (empty, or a broken UTF-16 sequence).
std::string DecimalSeparatorFrom(const QString& decimalPoint);

// The decimal separator of the read-outs, read afresh at each call: the system locale's,
// unless the program speaks another language than the system's, then that language's.
std::string SystemDecimalSeparator();

}  // namespace kinetra
