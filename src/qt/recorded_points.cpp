// Painting the recorded points into one picture of the plot area.
#include "recorded_points.h"

#include <QChart>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace kinetra {

namespace {

// Orange with a dark rim, so that a point on the curve stands out from it.
const QColor kFill(255, 140, 0);
const QColor kRim(90, 50, 0);

}  // namespace

RecordedPoints::RecordedPoints(QChart& chart) : QGraphicsItem(&chart), chart_(chart) {
    // Above the grid and axes, below the series, so that the present point stays on top.
    setZValue(3.5);
    // Without this flag Qt hands paint the whole bounding rectangle as exposedRect, and each small
    // update would copy the full picture.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    area_ = chart.plotArea();
}

void RecordedPoints::SetPoints(std::vector<PlotPoint> points) {
    points_ = std::move(points);
    stale_ = true;
    update();
}

// Leaves stale_ and drawn_ alone, so the next paint goes on from drawn_ and draws just the points
// appended here.
void RecordedPoints::AddPoints(const std::vector<PlotPoint>& points) {
    for (const PlotPoint& p : points) {
        points_.push_back(p);
        const QPointF at = Position(p);
        // Twice the marker's width, centred on the point: 18 by 18 around a marker that reaches
        // 4.5 to each side, which leaves room for smoothed edges.
        update(QRectF(at.x() - kMarkerSize, at.y() - kMarkerSize, 2 * kMarkerSize, 2 * kMarkerSize));
    }
}

void RecordedPoints::SetRanges(double xMin, double xMax, double yMin, double yMax) {
    if (xMin == xMin_ && xMax == xMax_ && yMin == yMin_ && yMax == yMax_) return;
    xMin_ = xMin;
    xMax_ = xMax;
    yMin_ = yMin;
    yMax_ = yMax;
    stale_ = true;
    update();
}

void RecordedPoints::PlotAreaChanged() {
    const QRectF area = chart_.plotArea();
    if (area == area_) return;
    // Must come before area_ changes, since boundingRect returns area_ and the scene has to note
    // the old bounds first.
    prepareGeometryChange();
    area_ = area;
    stale_ = true;
    update();
}

// With x from 0 to 10 and an area 400 wide starting at 50, the value 2.5 lands at 150. Y is taken
// from the bottom because it grows downwards on screen. A range of no width gives a result that is
// not finite, which paint skips.
QPointF RecordedPoints::Position(const PlotPoint& p) const {
    // The axes are linear: the chart's own series are placed the same way.
    return {area_.left() + (p.X - xMin_) / (xMax_ - xMin_) * area_.width(),
            area_.bottom() - (p.Y - yMin_) / (yMax_ - yMin_) * area_.height()};
}

// Clears the picture and sets drawn_ back to 0; the loop in paint then puts the points in again.
void RecordedPoints::Redraw(qreal pixelRatio) {
    const QSize size = (area_.size() * pixelRatio).toSize();
    if (picture_.size() != size || picture_.devicePixelRatio() != pixelRatio) {
        // At least one pixel each way, as a QPainter cannot draw on a null image.
        picture_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(pixelRatio);
        // Rounded up so that the marker is not cut off: at a ratio of 1.5, 13.5 becomes 14.
        const int side = static_cast<int>(std::ceil(kMarkerSize * pixelRatio));
        marker_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        marker_.setDevicePixelRatio(pixelRatio);
        marker_.fill(Qt::transparent);
        QPainter m(&marker_);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(QPen(kRim, 1.0));
        m.setBrush(kFill);
        m.drawEllipse(QRectF(0.5, 0.5, kMarkerSize - 1.0, kMarkerSize - 1.0));
    }
    picture_.fill(Qt::transparent);
    drawn_ = 0;
    stale_ = false;
}

void RecordedPoints::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (stale_ || picture_.devicePixelRatio() != ratio) Redraw(ratio);
    if (drawn_ < points_.size()) {
        QPainter onPicture(&picture_);
        const qreal half = kMarkerSize / 2.0;
        for (; drawn_ < points_.size(); ++drawn_) {
            const QPointF at = Position(points_[drawn_]) - area_.topLeft();
            // A NaN would pass the comparisons below. Skipped points still count as drawn, until a
            // Redraw tries them again.
            if (!std::isfinite(at.x()) || !std::isfinite(at.y())) continue;
            if (at.x() < 0 || at.y() < 0 || at.x() > area_.width() || at.y() > area_.height()) continue;
            onPicture.drawImage(QPointF(at.x() - half, at.y() - half), marker_);
        }
    }
    const QRectF exposed = option->exposedRect.intersected(area_);
    if (exposed.isEmpty()) return;
    const QRectF source = exposed.translated(-area_.topLeft());
    // The source rectangle is in the picture's own pixels: at a ratio of 2, an offset of 10 is
    // read from pixel 20.
    painter->drawImage(exposed, picture_,
                       QRectF(source.topLeft() * ratio, source.size() * ratio));
}

}  // namespace kinetra
