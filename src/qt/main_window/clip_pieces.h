// Painting within a paint region one of its rectangles at a time.
#pragma once

#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <cmath>

namespace kinetra {

// Whether the painter's rectangles land on whole device pixels: an integer scale and shift,
// so that rectangles which tile the widget's pixels also tile the device's.
inline bool MapsToWholePixels(const QTransform& t) {
    const auto whole = [](qreal v) { return v == std::round(v); };
    return t.type() <= QTransform::TxScale && whole(t.m11()) && whole(t.m22()) && whole(t.dx()) &&
           whole(t.dy());
}

// Calls paint once for each rectangle of region (widget pixels) that meets bounds, with the
// painter clipped to that rectangle, and leaves the painter unclipped. Clipped to a region of
// many rectangles at once, Qt's raster engine builds span lists for the whole region at the
// first fill, (region height × rectangles) × 16 bytes: for the canvas under the window's
// controls some 150 to 500 KiB at each paint, which the allocator takes from the top of its
// heap, so that the blocks allocated meanwhile leave the heap full of holes and it spreads
// into fresh pages. A single rectangle needs no spans. The rectangles of a region do not
// overlap, so every pixel is painted once, as by one call. Where the painter clips already, or
// a fractional pixel ratio could round the rectangles' device edges into overlaps or gaps,
// paint is called once, as the painter stands.
template <class Paint>
void PaintByClipRect(QPainter& p, const QRegion& region, const QRect& bounds, Paint&& paint) {
    if (p.hasClipping() || !MapsToWholePixels(p.deviceTransform())) {
        paint();
        return;
    }
    for (const QRect& piece : region) {
        if (!piece.intersects(bounds)) continue;
        p.setClipRect(piece);
        paint();
    }
    p.setClipping(false);
}

}  // namespace kinetra
