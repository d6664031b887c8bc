// The program's style: Fusion, with each slider's band of tick marks drawn once and reused.
#pragma once

#include <QProxyStyle>

namespace kinetra {

// A slider with a tick at every position draws some 700 lines at each repaint, a third of a
// page step's work. The band depends only on the slider's size, range, tick settings, palette
// and enabled state, so it is drawn once into a pixmap, kept in Qt's pixmap cache under those,
// and copied; the groove and the handle are drawn as the base style draws them. The pixels
// are the base style's own.
class TickBandStyle : public QProxyStyle {
public:
    // Takes ownership of base, as QProxyStyle does.
    explicit TickBandStyle(QStyle* base);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

}  // namespace kinetra
