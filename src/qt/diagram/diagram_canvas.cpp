// Keeping the chart's picture up to date and painting the diagram from it.
#include "diagram_canvas.h"

#include <QChart>
#include <QLegend>
#include <QPaintEvent>
#include <QPainter>


namespace kinetra {

namespace {

constexpr int kLegendPadding = 6;  // pixels at actual size between the legend and the chart's edge

QRect Outer(const QRectF& r) { return r.toAlignedRect().adjusted(-1, -1, 1, 1); }

}  // namespace

DiagramCanvas::DiagramCanvas(QWidget* parent, const Zoom& builtAt)
    : QWidget(parent), chart_(new QChart),
      legend_(builtAt.DesignedFont(chart_->font()), chart_->legend()->labelColor()),
      margins_(chart_->margins()), legendFont_(builtAt.DesignedFont(chart_->font())) {
    scene_.addItem(chart_);
    // The chart's own legend gives way to the canvas's line below the plot, where the chart
    // leaves room for it.
    chart_->legend()->hide();
    QMargins margins = margins_;
    margins.setBottom(margins.bottom() + static_cast<int>(legend_.Height()));
    chart_->setMargins(margins);
    connect(chart_, &QChart::plotAreaChanged, this, &DiagramCanvas::PlotAreaChanged);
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

void DiagramCanvas::SetRanges(double xMin, double xMax, double yMin, double yMax) {
    PlotMapping mapping = mapping_;
    mapping.XMin = xMin;
    mapping.XMax = xMax;
    mapping.YMin = yMin;
    mapping.YMax = yMax;
    SetMapping(mapping);
}

void DiagramCanvas::SetZoom(const Zoom& zoom) {
    zoom_ = zoom.WithOrigin({});
    const qreal scale = zoom_.Factor();
    legend_.SetZoom(zoom_.Font(legendFont_), scale);
    present_.SetScale(scale);
    recorded_.SetScale(scale);
    const QMargins margins(zoom_.Length(margins_.left()), zoom_.Length(margins_.top()),
                           zoom_.Length(margins_.right()),
                           zoom_.Length(margins_.bottom()) + static_cast<int>(legend_.Height()));
    chart_->setMargins(margins);
    PlaceLegend(chart_->plotArea().left());
    stale_ = rect();
    update();
}

void DiagramCanvas::PlaceLegend(qreal left) {
    legend_.Place(left, width(), height() - legend_.Height() - zoom_.Length(kLegendPadding));
}

void DiagramCanvas::PlotAreaChanged(const QRectF& area) {
    PlotMapping mapping = mapping_;
    mapping.Area = area;
    SetMapping(mapping);
    PlaceLegend(area.left());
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
    chart_->resize(size());
    PlaceLegend(chart_->plotArea().left());
    stale_ = rect();
}

void DiagramCanvas::RenderStale() {
    const qreal ratio = devicePixelRatioF();
    if (picture_.size() != size() * ratio || picture_.devicePixelRatio() != ratio) {
        picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(ratio);
        stale_ = rect();
    }
    if (stale_.isEmpty()) return;
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QRect& area : stale_) {
        painter.save();
        painter.setClipRect(area);
        painter.fillRect(area, palette().window());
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
        painter.drawImage(area, picture_, QRectF(area.topLeft() * ratio, area.size() * ratio));
    }
    recorded_.Paint(painter, event->rect());
    legend_.Paint(painter, event->rect());
    if (event->rect().intersects(Outer(present_.Rect()))) present_.Paint(painter);
}

}  // namespace kinetra
