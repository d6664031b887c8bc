// Placing and painting the present state's marker.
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

void PresentPoint::Paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, scale_));
    painter.setBrush(Colour());
    const qreal r = MarkerSize() / 2;
    const QPointF at = Position();
    painter.drawEllipse(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
    painter.restore();
}

}  // namespace kinetra
