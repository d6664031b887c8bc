// The chart's own texts and lines at the zoom: its title, its axes and its curves.
#pragma once

#include <QFont>
#include <QPen>

#include <vector>

#include "zoom.h"

class QAbstractAxis;
class QChart;
class QXYSeries;

namespace kinetra {

// Qt Charts gives a chart's texts and lines the sizes of its theme and does not follow the
// application's font; this keeps them as built and gives the chart each of them times the
// zoom, drawn at the new size.
class ChartZoom {
public:
    // Takes the look of chart, with its axes and series added, as built at builtAt: its
    // fonts are those of the application at that zoom.
    ChartZoom(QChart& chart, const Zoom& builtAt);

    // The title, the axes' labels, titles, lines and grid, and the curves' lines, each as
    // built times the zoom.
    void Apply(const Zoom& zoom) const;

private:
    struct AxisLook {
        QAbstractAxis* axis;
        QFont labels, title;
        QPen line, grid;
    };
    struct SeriesLook {
        QXYSeries* series;
        QPen pen;
    };

    QChart& chart_;
    QFont title_;
    std::vector<AxisLook> axes_;
    std::vector<SeriesLook> series_;
};

}  // namespace kinetra
