// The present state as a ring over the diagram.
#pragma once

#include <QColor>
#include <QRectF>

#include "plot_mapping.h"

class QPainter;

namespace kinetra {

// Painted over the chart's picture by the diagram's canvas rather than by the chart: a step
// that moves it repaints the two small squares it leaves and enters, and nothing of the chart.
// A ring, so that a row recorded at the present state stays visible inside it.
class PresentPoint {
public:
    // The state's place in the axes' values, and whether a value lies outside its slider's
    // range, which draws it red. Returns the area to repaint, empty when nothing changed.
    QRectF Set(const PlotPoint& value, bool outside);
    QRectF SetMapping(const PlotMapping& mapping);
    // The marker's size as designed times scale, the zoom's factor. Returns the area to
    // repaint.
    QRectF SetScale(qreal scale);

    const PlotPoint& Value() const { return value_; }
    const QColor& Colour() const { return outside_ ? OutsideColour() : WithinColour(); }
    QPointF Position() const { return mapping_.Position(value_); }  // the chart's coordinates
    QRectF Rect() const;  // all that the marker covers
    qreal MarkerSize() const { return kMarkerSize * scale_; }  // pixels across

    void Paint(QPainter& painter) const;

    // The ring in colour with a white rim on both sides, centred on at, at the zoom's scale.
    static void PaintMarker(QPainter& painter, const QPointF& at, const QColor& colour,
                            qreal scale);

    // Pixels across at actual size: the hole inside the ring is a recorded point's size.
    static constexpr qreal kMarkerSize = 17;
    static const QColor& WithinColour();      // within the sliders' ranges
    static const QColor& OutsideColour();     // the red of the slider labels

private:
    PlotMapping mapping_;
    PlotPoint value_{0.0, 0.0};
    bool outside_ = false;
    qreal scale_ = 1.0;
};

}  // namespace kinetra
