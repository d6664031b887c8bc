// Mapping designed pixels to view pixels in whole percent, and the steps and fit of the zoom.
#include "zoom.h"

#include <algorithm>

namespace kinetra {

namespace {

// designed × percent / 100 to the nearest integer, halves away from zero.
int Scaled(int designed, int percent) {
    // Multiplied in 64 bits, because a large designed length times the percent could overflow int.
    const long long product = static_cast<long long>(designed) * percent;
    // Integer division drops the fraction towards zero, so the half is added to the magnitude: 5
    // at 150 % gives 800 / 100 = 8, and -5 gives -8.
    const long long rounded = product >= 0 ? (product + 50) / 100 : -((-product + 50) / 100);
    return static_cast<int>(rounded);
}

}  // namespace

Zoom::Zoom(int percent, QPoint origin)
    : percent_(std::clamp(percent, kMinPercent, kMaxPercent)), origin_(origin) {}

int Zoom::Length(int designed) const { return Scaled(designed, percent_); }

QPoint Zoom::Point(int left, int top) const {
    return origin_ + QPoint(Length(left), Length(top));
}

QRect Zoom::Rect(int left, int top, int width, int height) const {
    const QPoint topLeft = Point(left, top);
    // The far edges are scaled, not the sides: at 150 % left 1 and width 1 give edges 2 and 3, so
    // the width is 1 although Length(1) is 2.
    const QPoint bottomRight = Point(left + width, top + height);
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

int Zoom::FontPixels(int designed) const { return std::max(1, Length(designed)); }

QFont Zoom::Font(const QFont& designed) const {
    QFont font = designed;
    if (font.pixelSize() > 0) {
        font.setPixelSize(FontPixels(font.pixelSize()));
    } else if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * Factor());
    }
    return font;
}

QFont Zoom::DesignedFont(const QFont& zoomed) const {
    if (percent_ == 100) return zoomed;
    QFont font = zoomed;
    if (font.pixelSize() > 0) {
        // Half of percent_ rounds to the nearest: 18 at 150 % gives 1875 / 150 = 12. Below 100 %
        // several designed sizes can share one zoomed size; at 50 % both 11 and 12 become 6, which
        // comes back as 12.
        font.setPixelSize(std::max(1, (font.pixelSize() * 100 + percent_ / 2) / percent_));
    } else if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() / Factor());
    }
    return font;
}

Zoom Zoom::In() const {
    return Zoom((percent_ / kStepPercent + 1) * kStepPercent, origin_);
}

Zoom Zoom::Out() const {
    // Rounds up to the grid before stepping down: 87 gives 96 / 10 - 1 = 8, so 80, and 90 also
    // gives 80. The constructor clamps the result.
    return Zoom(((percent_ + kStepPercent - 1) / kStepPercent - 1) * kStepPercent, origin_);
}

Zoom Zoom::Fitting(QSize designed, QSize frame, QSize available) {
    // Counting down makes the first fit the largest; kMinPercent is returned without a test, even
    // when the window does not fit at it.
    for (int percent = kMaxPercent; percent > kMinPercent; --percent) {
        const QSize size = Zoom(percent).Size(designed) + frame;
        if (size.width() <= available.width() && size.height() <= available.height()) {
            return Zoom(percent);
        }
    }
    return Zoom(kMinPercent);
}

}  // namespace kinetra
