// Keeping the chart's picture up to date and painting the diagram from it.
#include "diagram_canvas.h"

#include <QChart>
#include <QLegend>
#include <QPaintEvent>
#include <QPainter>


namespace kinetra {

namespace {

// Paints the diagram in layers: a kept picture of the chart, then the recorded points, the
// legend's line and the present point. The scene reports where the chart changed, stale_ gathers
// those areas, and RenderStale draws them into picture_ at the next paint. The setters change one
// layer and ask for a repaint of the area it returns, so that moving the present point leaves the
// chart's picture as it is. The axes' ranges and the plot area arrive separately and meet in
// mapping_, by which both point layers are placed.
constexpr int kLegendPadding = 6;  // pixels between the legend's line and the chart's edge

// Whole pixels around r and one more for smoothed edges: x from 10.4 to 15.4 becomes 10 to 16,
// then 9 to 17. An empty r would grow to a 2 by 2 square, so callers test for empty first.
QRect Outer(const QRectF& r) { return r.toAlignedRect().adjusted(-1, -1, 1, 1); }

}  // namespace

DiagramCanvas::DiagramCanvas(QWidget* parent)
    : QWidget(parent), chart_(new QChart),
      legend_(chart_->font(), chart_->legend()->labelColor()) {
    scene_.addItem(chart_);
    // The chart's own legend gives way to the canvas's line below the plot, where the chart
    // leaves room for it.
    chart_->legend()->hide();
    QMargins margins = chart_->margins();
    margins.setBottom(margins.bottom() + static_cast<int>(legend_.Height()));
    chart_->setMargins(margins);
    connect(chart_, &QChart::plotAreaChanged, this, &DiagramCanvas::PlotAreaChanged);
    // Both steps are needed: without stale_ the paint would copy old pixels, and without update()
    // no paint would come. Scene and widget coordinates agree, as the chart fills the widget from
    // its corner.
    connect(&scene_, &QGraphicsScene::changed, this, [this](const QList<QRectF>& areas) {
        for (const QRectF& area : areas) {
            stale_ += Outer(area);
            update(Outer(area));
        }
    });
}

void DiagramCanvas::SetPresent(const PlotPoint& value, bool outside) {
    const QRectF changed = present_.Set(value, outside);
    if (!changed.isEmpty()) update(Outer(changed));
}

void DiagramCanvas::SetRecorded(std::vector<PlotPoint> points) {
    update(Outer(recorded_.SetPoints(std::move(points))));
}

void DiagramCanvas::AddRecorded(const std::vector<PlotPoint>& points) {
    const QRectF changed = recorded_.AddPoints(points);
    if (!changed.isEmpty()) update(Outer(changed));
}

void DiagramCanvas::SetLegendEntry(DiagramLegend::Entry entry, const QString& text,
                                   const QColor& fill, const QColor& rim) {
    const QRectF changed = legend_.SetEntry(entry, text, fill, rim);
    if (!changed.isEmpty()) update(Outer(changed));
}

// Changes the ranges only and keeps the plot area last reported; PlotAreaChanged does the reverse.
void DiagramCanvas::SetRanges(double xMin, double xMax, double yMin, double yMax) {
    PlotMapping mapping = mapping_;
    mapping.XMin = xMin;
    mapping.XMax = xMax;
    mapping.YMin = yMin;
    mapping.YMax = yMax;
    SetMapping(mapping);
}

void DiagramCanvas::PlotAreaChanged(const QRectF& area) {
    PlotMapping mapping = mapping_;
    mapping.Area = area;
    SetMapping(mapping);
    // The line starts at the plot's left edge: with a height of 300 and a legend of 20, its top is
    // at 300 - 20 - 6 = 274.
    legend_.Place(area.left(), width(), height() - legend_.Height() - kLegendPadding);
    update(Outer(legend_.Rect()));
}

void DiagramCanvas::SetMapping(const PlotMapping& mapping) {
    mapping_ = mapping;
    const QRectF layer = recorded_.SetMapping(mapping);
    if (!layer.isEmpty()) update(Outer(layer));
    const QRectF changed = present_.SetMapping(mapping);
    if (!changed.isEmpty()) update(Outer(changed));
}

void DiagramCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The chart is resized first, because the legend is placed by the plot area that results.
    chart_->resize(size());
    legend_.Place(chart_->plotArea().left(), width(), height() - legend_.Height() - kLegendPadding);
    stale_ = rect();
}

void DiagramCanvas::RenderStale() {
    const qreal ratio = devicePixelRatioF();
    if (picture_.size() != size() * ratio || picture_.devicePixelRatio() != ratio) {
        picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        // A new image holds undefined pixels, so all of it must be drawn, whatever was stale
        // before.
        stale_ = rect();
    }
    if (stale_.isEmpty()) return;
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QRect& area : stale_) {
        painter.save();
        painter.setClipRect(area);
        // Drawing over the old pixels would thicken smoothed edges each time, so the area is first
        // covered with the background.
        painter.fillRect(area, palette().window());
        // The same rectangle as source and target renders the scene unscaled and in place.
        scene_.render(&painter, area, area);
        painter.restore();
    }
    stale_ = QRegion();
}

void DiagramCanvas::paintEvent(QPaintEvent* event) {
    RenderStale();
    QPainter painter(this);
    const qreal ratio = picture_.devicePixelRatio();
    for (const QRect& area : event->region()) {
        // The source is in the picture's own pixels: at a ratio of 2, the area at (10, 20) of 30
        // by 40 is read from (20, 40), 60 by 80.
        painter.drawImage(area, picture_, QRectF(area.topLeft() * ratio, area.size() * ratio));
    }
    recorded_.Paint(painter, event->rect());
    legend_.Paint(painter, event->rect());
    // Painted last, so that the present point lies over the recorded ones.
    if (event->rect().intersects(Outer(present_.Rect()))) present_.Paint(painter);
}

}  // namespace kinetra
