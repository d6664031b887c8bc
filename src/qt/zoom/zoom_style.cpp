// Which of the style's sizes follow the zoom, and how the zoomed style is found.
#include "zoom_style.h"

#include <QApplication>

namespace kinetra {

namespace {

// Sizes in pixels that the style draws at without asking the font; the rest either follow
// the font already or are counts and flags.
bool FollowsZoom(QStyle::PixelMetric metric) {
    // A metric missing from this list keeps the base style's size at every zoom. One that already
    // grows with the font must stay out, or it would be scaled twice.
    switch (metric) {
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_ButtonDefaultIndicator:
    case QStyle::PM_DefaultFrameWidth:
    case QStyle::PM_ComboBoxFrameWidth:
    case QStyle::PM_SliderThickness:
    case QStyle::PM_SliderControlThickness:
    case QStyle::PM_SliderLength:
    case QStyle::PM_SliderTickmarkOffset:
    case QStyle::PM_ScrollBarExtent:
    case QStyle::PM_ScrollBarSliderMin:
    case QStyle::PM_MenuBarPanelWidth:
    case QStyle::PM_MenuBarItemSpacing:
    case QStyle::PM_MenuBarVMargin:
    case QStyle::PM_MenuBarHMargin:
    case QStyle::PM_MenuPanelWidth:
    case QStyle::PM_MenuHMargin:
    case QStyle::PM_MenuVMargin:
    case QStyle::PM_MenuDesktopFrameWidth:
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_SmallIconSize:
    case QStyle::PM_MessageBoxIconSize:
    case QStyle::PM_ButtonIconSize:
    case QStyle::PM_HeaderMargin:
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_FocusFrameVMargin:
    case QStyle::PM_ToolTipLabelFrameWidth:
    case QStyle::PM_LayoutLeftMargin:
    case QStyle::PM_LayoutTopMargin:
    case QStyle::PM_LayoutRightMargin:
    case QStyle::PM_LayoutBottomMargin:
    case QStyle::PM_LayoutHorizontalSpacing:
    case QStyle::PM_LayoutVerticalSpacing:
        return true;
    default:
        return false;
    }
}

}  // namespace

// QProxyStyle takes ownership of base.
ZoomStyle::ZoomStyle(QStyle* base) : QProxyStyle(base) {}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    // Zero and negative sizes are passed on as they are, because FontPixels returns at least 1 and
    // would turn a margin of 0 into 1. A listed size of 3 at 150 % becomes 5.
    if (zoom_.Percent() == 100 || !FollowsZoom(metric) || size <= 0) return size;
    return zoom_.FontPixels(size);
}

// Without a ZoomStyle in the application's style chain this is the default zoom of 100 %, so
// callers need no null check.
Zoom ZoomStyle::ApplicationZoom() {
    const ZoomStyle* style = OfApplication();
    return style ? style->Current() : Zoom();
}

// Follows the chain of proxy styles from the application's style inwards, so a ZoomStyle wrapped
// in another proxy is still found. The outermost one wins, and the result is null when the chain
// ends without one.
ZoomStyle* ZoomStyle::OfApplication() {
    for (QStyle* style = QApplication::style(); style;) {
        if (auto* zoomed = dynamic_cast<ZoomStyle*>(style)) return zoomed;
        auto* proxy = dynamic_cast<QProxyStyle*>(style);
        // A style that is no proxy has nothing beneath it to search, so null ends the loop.
        style = proxy ? proxy->baseStyle() : nullptr;
    }
    return nullptr;
}

}  // namespace kinetra
