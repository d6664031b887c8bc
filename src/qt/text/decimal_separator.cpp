// Reading the decimal separator from the system locale or the spoken language.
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
    // The default locale differs from the system's only in a language that the program
    // speaks instead of the system's (Translations): then the numbers are written its way.
    const QLocale system = QLocale::system();
    const QLocale spoken;
    return DecimalSeparatorFrom(
        (spoken.language() == system.language() ? system : spoken).decimalPoint());
}

}  // namespace kinetra
