// The style's own sizes at the zoom: slider handles, check marks, frames, scroll bars, menus.
#pragma once

#include <QProxyStyle>

#include "zoom.h"

namespace kinetra {

// Wraps the application's style and scales the sizes that it draws by itself (a slider's
// handle and ticks, a radio button's circle, frames, scroll bars, margins of menus and
// dialogs), so that a zoomed window is the same picture larger rather than larger texts on
// small controls. At actual size it answers exactly as the wrapped style.
class ZoomStyle final : public QProxyStyle {
public:
    // Takes ownership of base.
    explicit ZoomStyle(QStyle* base);

    // Scales from now on by zoom's factor; the widgets learn it from a style change event.
    void SetZoom(const Zoom& zoom) { zoom_ = zoom.WithOrigin({}); }
    const Zoom& Current() const { return zoom_; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // The ZoomStyle inside the application's style, through any proxies around it; nullptr
    // when the application runs another style.
    static ZoomStyle* OfApplication();
    // The zoom that the application's style, and with it the application's font, is at;
    // actual size without a ZoomStyle.
    static Zoom ApplicationZoom();

private:
    Zoom zoom_;
};

}  // namespace kinetra
