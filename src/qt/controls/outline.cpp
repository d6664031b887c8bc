// Outlines as filled bands: exact pixels at every width, without a pen's half-pixel rules.
#include "outline.h"

#include <algorithm>

#include <QPainter>

namespace kinetra {

// The four bands overlap at the corners, so each runs the full length of its side.
void PaintOutline(QPainter& p, const QRect& r, int width, const QColor& colour) {
    if (r.isEmpty()) return;
    // Clamping keeps a band within r: a width of 5 on a rectangle 3 by 10 becomes 3 and fills it.
    const int w = std::min({width, r.width(), r.height()});
    p.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
    // QRect's bottom() is the last row inside: with top 0, height 10 and w 2, the band starts at
    // row 8.
    p.fillRect(QRect(r.left(), r.bottom() + 1 - w, r.width(), w), colour);
    p.fillRect(QRect(r.left(), r.top(), w, r.height()), colour);
    p.fillRect(QRect(r.right() + 1 - w, r.top(), w, r.height()), colour);
}

void PaintOutlinedRect(QPainter& p, const QRect& r, int width, const QColor& outline,
                       const QColor& fill) {
    if (r.isEmpty()) return;
    p.fillRect(r, outline);
    const QRect inside = r.adjusted(width, width, -width, -width);
    // An outline that uses up the rectangle leaves no inside, and r stays wholly in the outline's
    // colour.
    if (inside.isValid()) p.fillRect(inside, fill);
}

}  // namespace kinetra
