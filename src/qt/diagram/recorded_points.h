// The recorded measurements drawn as points in the diagram, however many there are.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <array>
#include <cstddef>
#include <vector>

#include "plot_mapping.h"
#include "recorded_series.h"

class QPainter;

namespace kinetra {

// A layer over the chart's picture, painted by the diagram's canvas. Qt Charts gives each
// point of a scatter series a graphics item of its own, so that with thousands of rows every
// slider step repainted thousands of items; this layer keeps its points in one picture, draws
// a new point into it alone, and is copied in one go. Each point is drawn in its group's
// colour: the present curve's held values orange, other held values muted; a point beyond the
// axes at the edge it lies beyond, filled red as the present point outside.
class RecordedPoints {
public:
    // The points, in the axes' values; the picture is drawn anew at the next paint. Returns
    // the area to repaint.
    QRectF SetPoints(std::vector<RecordedMark> points);
    // Points added to those already drawn; only they are drawn into the picture. Returns the
    // area to repaint.
    QRectF AddPoints(const std::vector<RecordedMark>& points);
    // The plot area and the axes' ranges by which the points are placed.
    QRectF SetMapping(const PlotMapping& mapping);
    // The markers' size as designed times scale, the zoom's factor. Returns the area to
    // repaint.
    QRectF SetScale(qreal scale);

    const std::vector<RecordedMark>& Points() const { return points_; }
    // Where a point is drawn: its place, or the nearest place on the plot area's edge.
    QPointF Position(const PlotPoint& p) const;
    bool Outside(const PlotPoint& p) const;  // beyond the axes' ranges

    // Paints the layer where exposed reaches it, at the painter's device's pixel ratio.
    void Paint(QPainter& painter, const QRect& exposed);

    // Paints each point as a figure of its own, for a picture at another size.
    void PaintMarkers(QPainter& painter) const;

    qreal MarkerSize() const { return kMarkerSize * scale_; }  // pixels across

    static constexpr int kMarkerSize = 9;  // pixels across at actual size
    static const QColor& Fill();  // of the points at the present curve's held values
    static const QColor& Rim();
    static const QColor& GroupFill(int group);  // by RecordedMark::Group
    static const QColor& OutsideFill();

private:
    QRect Layer() const;  // the plot area out to whole pixels and beyond: the picture's place
    void Redraw(qreal pixelRatio);
    void DrawNew();

    PlotMapping mapping_;
    std::vector<RecordedMark> points_;
    std::size_t drawn_ = 0;  // the leading points already in the picture
    bool stale_ = true;      // the picture must be drawn anew
    qreal scale_ = 1.0;
    qreal markerScale_ = 0.0;  // the scale marker_ was drawn at
    QImage picture_;         // the layer's size at the screen's pixel ratio
    // By group, and last the marker of a point beyond the axes.
    std::array<QImage, kOtherGroups + 2> markers_;
};

}  // namespace kinetra
