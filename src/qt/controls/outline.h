// Rectangle outlines along a shape's outermost pixels, at any width.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace kinetra {

// Paints an outline of width pixels along the outermost pixels of r, inside r, as a one-pixel
// pen does in the toolkit's shapes; a wider outline grows inwards. Nothing for an empty r.
void PaintOutline(QPainter& p, const QRect& r, int width, const QColor& colour);

// The same outline with fill inside it.
void PaintOutlinedRect(QPainter& p, const QRect& r, int width, const QColor& outline,
                       const QColor& fill);

}  // namespace kinetra
