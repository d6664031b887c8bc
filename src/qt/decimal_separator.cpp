// Reading the decimal separator from the system locale.
#include "decimal_separator.h"

#include <QLocale>

namespace kinetra {

std::string DecimalSeparatorFrom(const QString& decimalPoint) {
    if (decimalPoint.isEmpty()) return ".";
    const QChar first = decimalPoint.at(0);
    if (first.isLowSurrogate()) return ".";
    if (first.isHighSurrogate()) {
        // A character outside the basic plane takes two UTF-16 units.
        if (decimalPoint.size() < 2 || !decimalPoint.at(1).isLowSurrogate()) return ".";
        return decimalPoint.left(2).toStdString();
    }
    return QString(first).toStdString();
}

std::string SystemDecimalSeparator() {
    return DecimalSeparatorFrom(QLocale::system().decimalPoint());
}

}  // namespace kinetra
