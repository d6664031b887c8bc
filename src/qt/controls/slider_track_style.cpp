// Hit-testing a slider: the groove reaches across the slider's whole height.
#include "slider_track_style.h"

#include <QStyleOptionSlider>

namespace kinetra {

SliderTrackStyle::SliderTrackStyle(QStyle* base) : QProxyStyle(base) {}

QStyle::SubControl SliderTrackStyle::hitTestComplexControl(ComplexControl control,
                                                           const QStyleOptionComplex* option,
                                                           const QPoint& pos,
                                                           const QWidget* widget) const {
    // The base style answers first, so a hit on the handle or on the groove proper stands; only a
    // miss inside the slider's rectangle is looked at again.
    const SubControl hit = QProxyStyle::hitTestComplexControl(control, option, pos, widget);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || hit != SC_None || !slider || !slider->rect.contains(pos)) {
        return hit;
    }
    // Along the groove's length, across the slider's whole breadth.
    const QRect groove = subControlRect(control, option, SC_SliderGroove, widget);
    // Only the coordinate along the slider is tested. QRect's right() and bottom() are the last
    // pixels inside, hence <=: a groove at left 5, 100 wide, takes x from 5 to 104.
    const bool along = slider->orientation == Qt::Horizontal
                           ? pos.x() >= groove.left() && pos.x() <= groove.right()
                           : pos.y() >= groove.top() && pos.y() <= groove.bottom();
    // Beyond the groove's ends the miss stands.
    return along ? SC_SliderGroove : hit;
}

}  // namespace kinetra
