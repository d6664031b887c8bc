// Drawing a set of characters in a set of fonts into a scratch picture, for Qt's glyph caches.
#include "readout_glyphs.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>

namespace kinetra {

namespace {

// Qt keeps a glyph's picture apart for each of a few fractions of a device pixel at which
// the glyph may start; drawing at every eighth reaches each of them.
constexpr int kOffsetsPerPixel = 8;

}  // namespace

void MakeGlyphs(const std::vector<QFont>& fonts, const QString& characters, qreal devicePixelRatio) {
    if (fonts.empty() || characters.isEmpty()) return;
    qreal width = 0.0;
    qreal height = 0.0;
    for (const QFont& font : fonts) {
        const QFontMetricsF metrics(font);
        width = std::max(width, metrics.horizontalAdvance(characters));
        height = std::max(height, metrics.height());
    }
    // A pixmap has the format of the screen's windows, so that the glyphs are made in the
    // form in which the widgets draw them.
    QPixmap scratch(static_cast<int>(std::ceil((width + 2.0) * devicePixelRatio)),
                    static_cast<int>(std::ceil((height + 2.0) * devicePixelRatio)));
    scratch.setDevicePixelRatio(devicePixelRatio);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    painter.setPen(Qt::black);
    for (const QFont& font : fonts) {
        painter.setFont(font);
        const qreal baseline = QFontMetricsF(font).ascent();
        for (int i = 0; i < kOffsetsPerPixel; ++i) {
            const qreal x = i / (kOffsetsPerPixel * devicePixelRatio);
            painter.drawText(QPointF(x, baseline), characters);
        }
    }
}

}  // namespace kinetra
