// Drawing the recorded points into one picture of the plot area.
#include "recorded_points.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kinetra {

// Orange with a dark rim, so that a point on the curve stands out from it; dark enough to
// stand out 3:1 from the plot's white (3.24:1), and the rim 3.43:1 from it.
const QColor& RecordedPoints::Fill() {
    static const QColor colour(224, 112, 0);
    return colour;
}

const QColor& RecordedPoints::Rim() {
    static const QColor colour(90, 50, 0);
    return colour;
}

// Greyed tones, far enough apart to tell the sets apart and all paler than the present
// values' orange; the sets beyond them in plain grey.
const QColor& RecordedPoints::GroupFill(int group) {
    static const std::array<QColor, kOtherGroups + 1> colours{
        Fill(), QColor(120, 150, 200), QColor(130, 180, 130), QColor(190, 140, 190),
        QColor(200, 180, 120), QColor(170, 170, 170)};
    return colours[static_cast<std::size_t>(std::clamp(group, 0, kOtherGroups))];
}

const QColor& RecordedPoints::OutsideFill() {
    static const QColor colour(255, 0, 0);
    return colour;
}

QPointF RecordedPoints::Position(const PlotPoint& p) const {
    const QPointF at = mapping_.Position(p);
    const QRectF& a = mapping_.Area;
    return {std::clamp(at.x(), a.left(), a.right()), std::clamp(at.y(), a.top(), a.bottom())};
}

bool RecordedPoints::Outside(const PlotPoint& p) const {
    return p.X < mapping_.XMin || p.X > mapping_.XMax || p.Y < mapping_.YMin ||
           p.Y > mapping_.YMax;
}

QRect RecordedPoints::Layer() const {
    // Half a marker beyond the plot area, and a pixel more, so that a point at the edge is
    // drawn whole.
    const int reach = static_cast<int>(std::ceil(MarkerSize() / 2)) + 1;
    return mapping_.Area.toAlignedRect().adjusted(-reach, -reach, reach, reach);
}

QRectF RecordedPoints::SetPoints(std::vector<RecordedMark> points) {
    points_ = std::move(points);
    stale_ = true;
    return Layer();
}

QRectF RecordedPoints::AddPoints(const std::vector<RecordedMark>& points) {
    QRectF changed;
    for (const RecordedMark& p : points) {
        points_.push_back(p);
        const QPointF at = Position(p.At);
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
    const QRectF before = Layer();
    scale_ = scale;
    stale_ = true;
    return before | QRectF(Layer());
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
        for (std::size_t i = 0; i < markers_.size(); ++i) {
            QImage& marker = markers_[i];
            marker = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
            marker.setDevicePixelRatio(pixelRatio);
            marker.fill(Qt::transparent);
            QPainter m(&marker);
            m.setRenderHint(QPainter::Antialiasing);
            m.setPen(QPen(Rim(), scale_));
            m.setBrush(i + 1 == markers_.size() ? OutsideFill() : GroupFill(static_cast<int>(i)));
            const qreal inset = scale_ / 2;  // half the rim's pen, so that all of it is inside
            m.drawEllipse(QRectF(inset, inset, across - 2 * inset, across - 2 * inset));
        }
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
        const RecordedMark& p = points_[drawn_];
        if (!std::isfinite(p.At.X) || !std::isfinite(p.At.Y)) continue;
        const QImage& marker =
            Outside(p.At) ? markers_.back() : markers_[static_cast<std::size_t>(p.Group)];
        onPicture.drawImage(Position(p.At) - origin, marker);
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

namespace kinetra {

void RecordedPoints::PaintMarkers(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Rim(), scale_));
    const qreal r = MarkerSize() / 2 - scale_ / 2;
    for (const RecordedMark& p : points_) {
        if (!std::isfinite(p.At.X) || !std::isfinite(p.At.Y)) continue;
        painter.setBrush(Outside(p.At) ? OutsideFill() : GroupFill(p.Group));
        painter.drawEllipse(Position(p.At), r, r);
    }
    painter.restore();
}

}  // namespace kinetra
