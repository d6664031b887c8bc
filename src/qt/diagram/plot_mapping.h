// Where values lie in a chart's plot area.
#pragma once

#include <QPointF>
#include <QRectF>

#include "law_diagram.h"

namespace kinetra {

// The plot area and the ranges of the two axes. The axes are linear, so a value lies where
// the chart places its own series' points.
struct PlotMapping {
    QRectF Area;  // in the chart's coordinates
    double XMin = 0.0, XMax = 1.0, YMin = 0.0, YMax = 1.0;

    QPointF Position(const PlotPoint& p) const {
        return {Area.left() + (p.X - XMin) / (XMax - XMin) * Area.width(),
                Area.bottom() - (p.Y - YMin) / (YMax - YMin) * Area.height()};
    }
    bool operator==(const PlotMapping&) const = default;
};

}  // namespace kinetra
