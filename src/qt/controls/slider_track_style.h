// The program's style for sliders: a click anywhere across a slider's track pages, not only on
// the thin groove that Fusion draws.
#pragma once

#include <QProxyStyle>

namespace kinetra {

// Fusion takes a click on a horizontal slider as a page step only within the groove's band of
// some 7 pixels; the rest of the slider's height, with the tick marks, takes none. Hard to hit
// on a touch screen, a whiteboard or a trackpad. Here the whole height beside the handle
// counts as the groove (the whole width for a vertical slider); the handle stays the handle.
class SliderTrackStyle : public QProxyStyle {
public:
    // Takes ownership of base, as QProxyStyle does.
    explicit SliderTrackStyle(QStyle* base);

    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& pos,
                                     const QWidget* widget = nullptr) const override;
};

}  // namespace kinetra
