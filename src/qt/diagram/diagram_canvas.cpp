// Keeping the chart's picture up to date and painting the diagram from it.
#include "diagram_canvas.h"

#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QPaintEvent>
#include <QPainter>

#include "outline.h"
#include "readable_colours.h"

namespace kinetra {

namespace {

constexpr int kLegendPadding = 6;  // pixels at actual size between the legend and the chart's edge

// The pixels to repaint for a layer's rectangle, a pixel wider on each side. A row far off
// the axes reaches far beyond the canvas, where nothing is painted and where toAlignedRect
// would leave the int range; only the part near the canvas counts.
QRect Outer(const QRectF& r) {
    constexpr double kFar = 1 << 20;  // pixels, far beyond any screen
    const QRectF near = r.intersected(QRectF(-kFar, -kFar, 2 * kFar, 2 * kFar));
    return near.toAlignedRect().adjusted(-1, -1, 1, 1);
}

}  // namespace

DiagramCanvas::DiagramCanvas(QWidget* parent, const Zoom& builtAt)
    : QWidget(parent), chart_(new QChart),
      legend_(builtAt.DesignedFont(chart_->font()), chart_->legend()->labelColor()),
      margins_(chart_->margins()), legendFont_(builtAt.DesignedFont(chart_->font())) {
    scene_.addItem(chart_);
    // The chart's own legend gives way to the canvas's line below the plot, where the chart
    // leaves room for it.
    chart_->legend()->hide();
    UpdateMargins();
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

void DiagramCanvas::SetRecorded(std::vector<RecordedMark> points) {
    update(Outer(recorded_.SetPoints(std::move(points))));
}

void DiagramCanvas::AddRecorded(const std::vector<RecordedMark>& points) {
    const QRectF changed = recorded_.AddPoints(points);
    if (!changed.isEmpty()) update(Outer(changed));
}

void DiagramCanvas::SetLegendEntry(DiagramLegend::Entry entry, const QString& text,
                                   const QColor& fill, const QColor& rim) {
    const QRectF changed = legend_.SetEntry(entry, text, fill, rim);
    if (!changed.isEmpty()) update(Outer(changed));
}

void DiagramCanvas::SetLegendLines(std::vector<DiagramLegend::Line> lines) {
    const qreal height = legend_.Height();
    const QRectF changed = legend_.SetLines(std::move(lines));
    if (changed.isEmpty()) return;
    if (legend_.Height() != height) {
        // The plot gives the legend its room; the chart lays itself out anew.
        UpdateMargins();
        PlaceLegend(chart_->plotArea().left());
        update();
        return;
    }
    update(Outer(changed));
}

void DiagramCanvas::SetMark(const PlotPoint& at, const QString& text) {
    if (at == mark_ && text == markText_) return;
    const QRectF before = MarkRect();
    mark_ = at;
    markText_ = text;
    update(Outer(before | MarkRect()));
}

QRectF DiagramCanvas::MarkRect() const {
    if (markText_.isEmpty()) return {};
    const QFontMetricsF metrics(legend_.Font());
    const QPointF at = MarkPosition();
    const qreal dot = zoom_.Factor() * 3;
    // The text stands above and to the right of the dot.
    return QRectF(at.x() - dot, at.y() - dot - metrics.height() - dot,
                  dot * 3 + metrics.horizontalAdvance(markText_), metrics.height() + 3 * dot)
        .adjusted(-1, -1, 1, 1);
}

void DiagramCanvas::PaintMark(QPainter& painter) const {
    if (markText_.isEmpty()) return;
    const QFontMetricsF metrics(legend_.Font());
    const QPointF at = MarkPosition();
    const qreal dot = zoom_.Factor() * 3;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(legend_.TextColour());
    painter.drawEllipse(at, dot, dot);
    painter.setFont(legend_.Font());
    painter.setPen(legend_.TextColour());
    painter.drawText(QPointF(at.x() + dot * 2, at.y() - dot * 2 - metrics.descent()), markText_);
    painter.restore();
}

void DiagramCanvas::UpdateMargins() {
    const QMargins margins(zoom_.Length(margins_.left()), zoom_.Length(margins_.top()),
                           zoom_.Length(margins_.right()),
                           zoom_.Length(margins_.bottom()) + static_cast<int>(legend_.Height()));
    chart_->setMargins(margins);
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
    UpdateMargins();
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
    stale_ &= rect();
    if (stale_.isEmpty()) return;
    QPainter painter(&picture_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& area : stale_) {
        // Each part is drawn into a picture of its own size, not clipped in the whole: a
        // series sets its own clip, to the plot area, so clipped it drew all its line again
        // over the rest of the picture, and each pass darkened the antialiased edges until
        // the line looked half as heavy again wherever the present point later uncovered it.
        QImage piece(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        piece.setDevicePixelRatio(ratio);
        piece.fill(palette().window().color());
        QPainter onPiece(&piece);
        onPiece.setRenderHint(QPainter::Antialiasing);
        scene_.render(&onPiece, QRectF(QPointF(0, 0), area.size()), area);
        onPiece.end();
        painter.drawImage(area.topLeft(), piece);
    }
    stale_ = QRegion();
}

namespace {

// A brush's colour; for a gradient, the mean of its stops (the chart's theme gives its
// background as a gradient of one colour).
QColor BrushColour(const QBrush& brush) {
    const QGradient* gradient = brush.gradient();
    if (!gradient || gradient->stops().isEmpty()) return brush.color();
    double r = 0, g = 0, b = 0;
    for (const QGradientStop& stop : gradient->stops()) {
        r += stop.second.redF();
        g += stop.second.greenF();
        b += stop.second.blueF();
    }
    const double n = double(gradient->stops().size());
    return QColor::fromRgbF(float(r / n), float(g / n), float(b / n));
}

}  // namespace

QColor DiagramCanvas::PlotBackground() const {
    return BrushColour(chart_->isPlotAreaBackgroundVisible() ? chart_->plotAreaBackgroundBrush()
                                                             : chart_->backgroundBrush());
}

QColor DiagramCanvas::Background() const { return BrushColour(chart_->backgroundBrush()); }

QColor DiagramCanvas::FocusColour() const { return FocusColourOn(palette(), Background()); }

void DiagramCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    UpdateFocusFrame();
}

void DiagramCanvas::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    UpdateFocusFrame();
}

void DiagramCanvas::UpdateFocusFrame() {
    const QRect r = rect();
    update(QRegion(r).subtracted(r.adjusted(kFocusWidth, kFocusWidth, -kFocusWidth, -kFocusWidth)));
}

void DiagramCanvas::PaintDiagram(QPainter& painter) {
    const QRectF all(QPointF(0, 0), size());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene_.render(&painter, all, all);
    painter.restore();
    recorded_.PaintMarkers(painter);
    legend_.Paint(painter, all);
    PaintMark(painter);
    present_.Paint(painter);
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
    if (event->rect().intersects(Outer(MarkRect()))) PaintMark(painter);
    if (event->rect().intersects(Outer(present_.Rect()))) present_.Paint(painter);
    // Over the chart's edge, where its background lies; not in the pictures of the diagram.
    if (hasFocus()) PaintOutline(painter, rect(), kFocusWidth, FocusColour());
}

}  // namespace kinetra
