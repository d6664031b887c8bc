// The diagram on screen: Qt Charts paints the chart into a picture that is kept until a part
// of the chart changes; the recorded points, the legend and the present point are painted
// over it.
#pragma once

#include <QGraphicsScene>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include "diagram_legend.h"
#include "plot_mapping.h"
#include "present_point.h"
#include "recorded_points.h"
#include "zoom.h"

class QChart;

namespace kinetra {

// A slider step moves the present point and, while the state lies outside, changes the
// legend's last text; Record adds a point. Shown through a chart view, each of them had the
// view ask every item of the chart under the changed squares to paint itself again; here
// they copy those squares from the pictures and paint what changed.
class DiagramCanvas final : public QWidget {
public:
    // builtAt is the application's zoom now, whose font the chart takes.
    DiagramCanvas(QWidget* parent, const Zoom& builtAt);

    QChart& Chart() const { return *chart_; }
    const RecordedPoints& Recorded() const { return recorded_; }
    const PresentPoint& Present() const { return present_; }
    const DiagramLegend& Legend() const { return legend_; }

    void SetPresent(const PlotPoint& value, bool outside);
    void SetRecorded(std::vector<RecordedMark> points);
    void AddRecorded(const std::vector<RecordedMark>& points);
    void SetLegendEntry(DiagramLegend::Entry entry, const QString& text, const QColor& fill,
                        const QColor& rim);
    // The legend's lines below the first; the plot makes room for them.
    void SetLegendLines(std::vector<DiagramLegend::Line> lines);
    // The mark at a value of the axes, with its text; an empty text marks nothing.
    void SetMark(const PlotPoint& at, const QString& text);
    const QString& MarkText() const { return markText_; }
    QPointF MarkPosition() const { return mapping_.Position(mark_); }
    // What the plot is drawn on: the chart's background, unless the plot area has its own.
    QColor PlotBackground() const;
    // The frame that shows the keyboard focus: along the canvas's edge, inside it.
    static constexpr int kFocusWidth = 2;  // pixels, at every zoom
    QColor FocusColour() const;
    QColor Background() const;  // the chart's, on which the focus frame lies
    // Paints the whole diagram as vectors at the canvas's size, for a picture of it.
    void PaintDiagram(QPainter& painter);
    // The axes' ranges, by which the recorded and the present point are placed.
    void SetRanges(double xMin, double xMax, double yMin, double yMax);
    // The legend, the points and the chart's margins as designed times the zoom; the chart's
    // own texts and lines are the window's to zoom.
    void SetZoom(const Zoom& zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PlotAreaChanged(const QRectF& area);
    // The chart's margins as designed at the zoom, with room below for the legend.
    void UpdateMargins();
    QRectF MarkRect() const;
    void PaintMark(QPainter& painter) const;
    void SetMapping(const PlotMapping& mapping);
    // Has the chart paint the parts of the picture that changed.
    void RenderStale();
    // The legend's line placed below the plot area, where the chart leaves room for it.
    void PlaceLegend(qreal left);
    void UpdateFocusFrame();

    QGraphicsScene scene_;
    QChart* chart_;
    RecordedPoints recorded_;
    PresentPoint present_;
    DiagramLegend legend_;
    PlotMapping mapping_;
    QImage picture_;   // the chart as Qt Charts paints it, at the screen's pixel ratio
    QRegion stale_;    // parts of the picture that the chart has changed since
    QMargins margins_;  // the chart's own margins at actual size
    QFont legendFont_;  // the legend's font at actual size
    PlotPoint mark_{0.0, 0.0};
    QString markText_;
    Zoom zoom_;
};

}  // namespace kinetra
