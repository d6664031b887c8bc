// The compact face of the layouts, asked for first and falling back to the desktop's.
#include "designed_face.h"

#include <QString>
#include <QStringList>

namespace kinetra {

namespace {

const QString kCondensed = QStringLiteral("DejaVu Sans Condensed");

}  // namespace

QFont InDesignedFace(const QFont& font) {
    if (IsDesignedFace(font)) return font;
    QFont designed = font;
    designed.setFamilies({kCondensed, font.family()});
    return designed;
}

bool IsDesignedFace(const QFont& font) {
    const QStringList families = font.families();
    return !families.isEmpty() && families.first() == kCondensed;
}

}  // namespace kinetra
