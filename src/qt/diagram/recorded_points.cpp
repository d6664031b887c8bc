// Drawing the recorded points into one picture of the plot area.
#include "recorded_points.h"

#include <QPainter>

#include <cmath>

namespace kinetra {

// Orange with a dark rim, so that a point on the curve stands out from it.
const QColor& RecordedPoints::Fill() {
    static const QColor colour(255, 140, 0);
    return colour;
}

const QColor& RecordedPoints::Rim() {
    static const QColor colour(90, 50, 0);
    return colour;
}

QRect RecordedPoints::Layer() const { return mapping_.Area.toAlignedRect(); }

QRectF RecordedPoints::SetPoints(std::vector<PlotPoint> points) {
    points_ = std::move(points);
    stale_ = true;
    return Layer();
}

QRectF RecordedPoints::AddPoints(const std::vector<PlotPoint>& points) {
    QRectF changed;
    for (const PlotPoint& p : points) {
        points_.push_back(p);
        const QPointF at = Position(p);
        const qreal size = MarkerSize();
        changed |= QRectF(at.x() - size, at.y() - size, 2 * size, 2 * size);
    }
    return changed & QRectF(Layer());
}

QRectF RecordedPoints::SetMapping(const PlotMapping& mapping) {
    if (mapping == mapping_) return {};
    const QRectF before = Layer();
    mapping_ = mapping;
    stale_ = true;
    return before | QRectF(Layer());
}

QRectF RecordedPoints::SetScale(qreal scale) {
    if (scale == scale_) return {};
    scale_ = scale;
    stale_ = true;
    return Layer();
}

void RecordedPoints::Redraw(qreal pixelRatio) {
    const QSize size = Layer().size() * pixelRatio;
    if (picture_.size() != size || picture_.devicePixelRatio() != pixelRatio) {
        picture_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(pixelRatio);
        markerScale_ = 0.0;
    }
    if (markerScale_ != scale_) {
        const qreal across = MarkerSize();
        const int side = static_cast<int>(std::ceil(across * pixelRatio));
        marker_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        marker_.setDevicePixelRatio(pixelRatio);
        marker_.fill(Qt::transparent);
        QPainter m(&marker_);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(QPen(Rim(), scale_));
        m.setBrush(Fill());
        const qreal inset = scale_ / 2;  // half the rim's pen, so that all of it is inside
        m.drawEllipse(QRectF(inset, inset, across - 2 * inset, across - 2 * inset));
        markerScale_ = scale_;
    }
    picture_.fill(Qt::transparent);
    drawn_ = 0;
    stale_ = false;
}

void RecordedPoints::DrawNew() {
    if (drawn_ >= points_.size()) return;
    QPainter onPicture(&picture_);
    const QPointF origin = QPointF(Layer().topLeft()) + QPointF(MarkerSize(), MarkerSize()) / 2.0;
    for (; drawn_ < points_.size(); ++drawn_) {
        const QPointF at = Position(points_[drawn_]);
        if (!std::isfinite(at.x()) || !std::isfinite(at.y())) continue;
        // Points beyond the plot area are left out, as the chart leaves out its series'.
        if (!mapping_.Area.contains(at)) continue;
        onPicture.drawImage(at - origin, marker_);
    }
}

void RecordedPoints::Paint(QPainter& painter, const QRect& exposed) {
    if (!exposed.intersects(Layer())) return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (stale_ || picture_.devicePixelRatio() != ratio) Redraw(ratio);
    DrawNew();
    // Copied unscaled at whole pixels, and only where the repaint reaches.
    const QRect area = exposed & Layer();
    const QRect source(QPointF((area.topLeft() - Layer().topLeft()) * ratio).toPoint(),
                       area.size() * ratio);
    painter.drawImage(area.topLeft(), picture_, source);
}

}  // namespace kinetra
