// The recorded measurements drawn as points in the diagram, however many there are.
#pragma once

#include <QGraphicsItem>
#include <QImage>

#include <cstddef>
#include <vector>

#include "law_diagram.h"

class QChart;

namespace kinetra {

// A layer over the chart's plot area. Qt Charts gives each point of a scatter series a
// graphics item of its own, so that with thousands of rows every slider step that moved the
// present point repainted thousands of items; this layer keeps its points painted in one
// picture, adds a new point to it alone, and paints the picture in one go.
class RecordedPoints final : public QGraphicsItem {
public:
    explicit RecordedPoints(QChart& chart);

    // The points, in the axes' values; the picture is drawn anew at the next paint.
    void SetPoints(std::vector<PlotPoint> points);
    // Points added to those already drawn; only they are drawn into the picture.
    void AddPoints(const std::vector<PlotPoint>& points);
    // The ranges of the chart's axes, by which the points are placed.
    void SetRanges(double xMin, double xMax, double yMin, double yMax);
    // The plot area has moved or changed its size.
    void PlotAreaChanged();

    const std::vector<PlotPoint>& Points() const { return points_; }
    // Where a value lies in the chart's coordinates, as the chart's own series place it.
    QPointF Position(const PlotPoint& p) const;

    QRectF boundingRect() const override { return area_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;

    static constexpr int kMarkerSize = 9;  // pixels across

private:
    void Redraw(qreal pixelRatio);

    QChart& chart_;
    QRectF area_;  // the plot area, in the chart's coordinates
    double xMin_ = 0, xMax_ = 1, yMin_ = 0, yMax_ = 1;
    std::vector<PlotPoint> points_;
    std::size_t drawn_ = 0;  // the leading points already in the picture
    bool stale_ = true;      // the picture must be drawn anew
    QImage picture_;         // the plot area's size at the screen's pixel ratio
    QImage marker_;
};

}  // namespace kinetra
