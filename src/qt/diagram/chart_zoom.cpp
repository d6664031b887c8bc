// Giving the chart's title, axes and curves their sizes at the zoom.
#include "chart_zoom.h"

#include <QAbstractAxis>
#include <QChart>
#include <QXYSeries>

namespace kinetra {

namespace {

// Works on a copy, so the stored pen keeps its built width and repeated zooms don't compound: a
// width of 2 gives 3 at factor 1.5, then 4 at factor 2.
QPen Widened(QPen pen, const Zoom& zoom) {
    pen.setWidthF(pen.widthF() * zoom.Factor());
    return pen;
}

}  // namespace

// Fonts are brought back to their designed size, while pens are kept as they are. The axis and
// series pointers are not owned and must stay valid for each Apply; axes or series added later are
// not followed.
ChartZoom::ChartZoom(QChart& chart, const Zoom& builtAt)
    : chart_(chart), title_(builtAt.DesignedFont(chart.titleFont())) {
    for (QAbstractAxis* axis : chart.axes()) {
        axes_.push_back({axis, builtAt.DesignedFont(axis->labelsFont()),
                         builtAt.DesignedFont(axis->titleFont()), axis->linePen(),
                         axis->gridLinePen()});
    }
    for (QAbstractSeries* series : chart.series()) {
        // Only series derived from QXYSeries are kept; others keep their pens at every zoom.
        if (auto* xy = qobject_cast<QXYSeries*>(series)) series_.push_back({xy, xy->pen()});
    }
}

void ChartZoom::Apply(const Zoom& zoom) const {
    chart_.setTitleFont(zoom.Font(title_));
    for (const AxisLook& a : axes_) {
        a.axis->setLabelsFont(zoom.Font(a.labels));
        a.axis->setTitleFont(zoom.Font(a.title));
        a.axis->setLinePen(Widened(a.line, zoom));
        a.axis->setGridLinePen(Widened(a.grid, zoom));
    }
    for (const SeriesLook& s : series_) s.series->setPen(Widened(s.pen, zoom));
}

}  // namespace kinetra
