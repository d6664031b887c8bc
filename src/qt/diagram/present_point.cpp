// Placing and painting the present state's ring.
#include "present_point.h"

#include <QPainter>

namespace kinetra {

const QColor& PresentPoint::WithinColour() {
    static const QColor colour(0, 0, 160);
    return colour;
}

const QColor& PresentPoint::OutsideColour() {
    static const QColor colour(255, 0, 0);
    return colour;
}

QRectF PresentPoint::Set(const PlotPoint& value, bool outside) {
    if (value == value_ && outside == outside_) return {};
    const QRectF before = Rect();
    value_ = value;
    outside_ = outside;
    return before | Rect();
}

QRectF PresentPoint::SetMapping(const PlotMapping& mapping) {
    if (mapping == mapping_) return {};
    const QRectF before = Rect();
    mapping_ = mapping;
    return before | Rect();
}

QRectF PresentPoint::SetScale(qreal scale) {
    if (scale == scale_) return {};
    const QRectF before = Rect();
    scale_ = scale;
    return before | Rect();
}

QRectF PresentPoint::Rect() const {
    // The rim's pen and the antialiasing reach further.
    const qreal r = MarkerSize() / 2 + scale_;
    const QPointF at = Position();
    return {at.x() - r, at.y() - r, 2 * r, 2 * r};
}

namespace {

// At actual size: the coloured band and the white on each side of it, in pixels.
constexpr qreal kBand = 2;
constexpr qreal kRim = 1;

}  // namespace

void PresentPoint::PaintMarker(QPainter& painter, const QPointF& at, const QColor& colour,
                               qreal scale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The band's middle lies half the band and one rim inside the marker's edge.
    const qreal r = (kMarkerSize / 2 - kRim - kBand / 2) * scale;
    const QRectF ring(at.x() - r, at.y() - r, 2 * r, 2 * r);
    painter.setPen(QPen(Qt::white, (kBand + 2 * kRim) * scale));
    painter.drawEllipse(ring);
    painter.setPen(QPen(colour, kBand * scale));
    painter.drawEllipse(ring);
    painter.restore();
}

void PresentPoint::Paint(QPainter& painter) const {
    PaintMarker(painter, Position(), Colour(), scale_);
}

}  // namespace kinetra
