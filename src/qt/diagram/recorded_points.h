// The recorded measurements drawn as points in the diagram, however many there are.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstddef>
#include <vector>

#include "plot_mapping.h"

class QPainter;

namespace kinetra {

// A layer over the chart's picture, painted by the diagram's canvas. Qt Charts gives each
// point of a scatter series a graphics item of its own, so that with thousands of rows every
// slider step repainted thousands of items; this layer keeps its points in one picture, draws
// a new point into it alone, and is copied in one go.
class RecordedPoints {
public:
    // The points, in the axes' values; the picture is drawn anew at the next paint. Returns
    // the area to repaint.
    QRectF SetPoints(std::vector<PlotPoint> points);
    // Points added to those already drawn; only they are drawn into the picture. Returns the
    // area to repaint.
    QRectF AddPoints(const std::vector<PlotPoint>& points);
    // The plot area and the axes' ranges by which the points are placed.
    QRectF SetMapping(const PlotMapping& mapping);
    // The markers' size as designed times scale, the zoom's factor. Returns the area to
    // repaint.
    QRectF SetScale(qreal scale);

    const std::vector<PlotPoint>& Points() const { return points_; }
    QPointF Position(const PlotPoint& p) const { return mapping_.Position(p); }

    // Paints the layer where exposed reaches it, at the painter's device's pixel ratio.
    void Paint(QPainter& painter, const QRect& exposed);

    qreal MarkerSize() const { return kMarkerSize * scale_; }  // pixels across

    static constexpr int kMarkerSize = 9;  // pixels across at actual size
    static const QColor& Fill();
    static const QColor& Rim();

private:
    QRect Layer() const;  // the plot area out to whole pixels: the picture's place
    void Redraw(qreal pixelRatio);
    void DrawNew();

    PlotMapping mapping_;
    std::vector<PlotPoint> points_;
    std::size_t drawn_ = 0;  // the leading points already in the picture
    bool stale_ = true;      // the picture must be drawn anew
    qreal scale_ = 1.0;
    qreal markerScale_ = 0.0;  // the scale marker_ was drawn at
    QImage picture_;         // the layer's size at the screen's pixel ratio
    QImage marker_;
};

}  // namespace kinetra
