// The view's one zoom: how the window logic's designed pixels map to the pixels on screen.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace kinetra {

// A zoom in whole percent and the point where the design's origin lies. Every geometry, font
// height and painted shape of the view passes through one of these mappings, so the window
// logic keeps its designed pixels and the view alone decides their size on screen.
class Zoom {
public:
    static constexpr int kMinPercent = 50, kMaxPercent = 300;
    static constexpr int kStepPercent = 10;  // one Zoom In or Zoom Out

    // Actual size: every designed pixel is one pixel of the view.
    constexpr Zoom() = default;
    // The percent is clamped into kMinPercent … kMaxPercent.
    explicit Zoom(int percent, QPoint origin = {});

    int Percent() const { return percent_; }
    double Factor() const { return percent_ / 100.0; }
    QPoint Origin() const { return origin_; }
    Zoom WithOrigin(QPoint origin) const { return Zoom(percent_, origin); }

    // A designed length in view pixels, rounded to the nearest, halves away from zero; exact
    // in integers, so a mapping never depends on floating-point rounding.
    int Length(int designed) const;
    // A designed size, each side a length.
    QSize Size(QSize designed) const { return {Length(designed.width()), Length(designed.height())}; }
    // A designed point in view pixels: scaled, then moved by the origin.
    QPoint Point(int left, int top) const;
    // A designed rectangle by its edges: rectangles that touch or lie apart in the design
    // still do in the view, and the width is Length(left + width) - Length(left).
    QRect Rect(int left, int top, int width, int height) const;
    QRect Rect(const QRect& designed) const {
        return Rect(designed.x(), designed.y(), designed.width(), designed.height());
    }
    // A font's character height in pixels, at least 1.
    int FontPixels(int designed) const;
    // The designed font at the zoom: a pixel size through FontPixels, a point size times the
    // factor, so that it is drawn at the new size rather than stretched.
    QFont Font(const QFont& designed) const;
    // The font that Font maps to zoomed, for a font made at this zoom.
    QFont DesignedFont(const QFont& zoomed) const;

    // The next step of 10 % above or below, on the steps' grid (87 % goes to 90 % or 80 %),
    // held within the limits; the origin is kept.
    Zoom In() const;
    Zoom Out() const;

    // The largest zoom at which a window of the designed size, plus a frame that does not
    // scale, fits into available: at most kMaxPercent, never below kMinPercent.
    static Zoom Fitting(QSize designed, QSize frame, QSize available);

    friend bool operator==(const Zoom&, const Zoom&) = default;

private:
    int percent_ = 100;
    QPoint origin_;
};

}  // namespace kinetra
