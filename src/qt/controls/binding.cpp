// The widget's share of a binding: what it takes from its control once, at each update and at
// each zoom.
#include "binding.h"

#include <algorithm>
#include <cstdlib>

#include <QFont>
#include <QWidget>

#include "designed_face.h"
#include "narrow_font.h"
#include "translation.h"
#include "zoom_style.h"

namespace kinetra {

namespace {

// The control's font at the zoom. A negative height is the character height; a positive one,
// the cell height, is rare enough that the same pixel size serves. A control without a font
// of its own keeps the application's, which follows the zoom by itself.
// The letters' width that a fitted caption narrowed its font to is dropped here.
void ApplyFont(const Control& c, QWidget* w, const Zoom& zoom) {
    if (c.FontHeight == 0 && !c.FontBold) return;
    QFont font = w->font();
    if (c.FontHeight != 0) font.setPixelSize(zoom.FontPixels(std::abs(c.FontHeight)));
    font.setBold(c.FontBold);
    if (font.stretch() != QFont::AnyStretch) font.setStretch(QFont::AnyStretch);
    w->setFont(font);
}

// The widget's font with its face taken from its parent and the application again.
void InheritFace(QWidget* w) {
    QFont font = w->font();
    font.setResolveMask(font.resolveMask() & ~(QFont::FamilyResolved | QFont::FamiliesResolved));
    w->setFont(font);
}

void SetGeometry(QWidget* w, const QRect& r) {
    if (w->geometry() != r) w->setGeometry(r);
}

}  // namespace

// What every widget takes from its control once: its name and focus policy.
WidgetBinding::WidgetBinding(const Control& control, QWidget* widget)
    : control_(control), widget_(widget) {
    widget_->setObjectName(ToQString(control_.Name));
    if (control_.TabOrder < 0) {
        widget_->setFocusPolicy(Qt::NoFocus);
    } else {
        // A control that the Tab key skips still takes the focus by a click.
        widget_->setFocusPolicy(control_.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// What every widget takes from its control at each update, then what its kind takes.
void WidgetBinding::Sync() {
    const QSignalBlocker blocker(widget_);
    const QString tip = ToolTip();
    if (widget_->isEnabled() != control_.Enabled) widget_->setEnabled(control_.Enabled);
    if (widget_->isHidden() == control_.Visible) widget_->setVisible(control_.Visible);
    if (widget_->toolTip() != tip) widget_->setToolTip(tip);
    SyncOwn();
}

void WidgetBinding::ApplyZoom(const Zoom& zoom) {
    const QSignalBlocker blocker(widget_);
    zoom_ = zoom;
    ApplyFont(control_, widget_, zoom_);
    ZoomOwn();
    ApplyGeometry();
}

QString WidgetBinding::ToolTip() const {
    return control_.ShowHint ? Translated(control_.Hint) : QString();
}

void WidgetBinding::ApplyGeometry() { SetGeometry(widget_, Designed()); }

int WidgetBinding::ContentWidth() const { return widget_->sizeHint().width(); }

QRect WidgetBinding::Designed() const {
    return zoom_.Rect(control_.Left, control_.Top, control_.Width, control_.Height);
}

void WidgetBinding::ApplySizedToHint(bool growsLeft) {
    QRect r = Designed();
    if (!growsLeft) {
        FitFont(zoom_.Rect(control_.Left, control_.Top, ActualWidth(), control_.Height).width());
    }
    const int width = std::max(r.width(), ContentWidth());
    if (growsLeft) {
        r.setLeft(r.right() + 1 - width);
    } else {
        r.setWidth(width);
    }
    SetGeometry(widget_, r);
}

void WidgetBinding::FitFont(int room) {
    // A control without a font of its own starts from the one it inherits, each time.
    QFont start = widget_->font();
    if (control_.FontHeight == 0 && !control_.FontBold) start.setResolveMask(0);
    // In the layouts' own face a caption outgrows its room only at a zoom, where whole pixels
    // make a small font relatively wider: a pixel smaller does, in a size that other captions
    // show already. Each narrower width of letters is a font of its own for the toolkit to
    // make, which costs more than the rest of the caption's layout. A face that the desktop
    // imposes narrows its letters first, which keeps the caption's height.
    const Narrowing narrowing =
        IsDesignedFace(start) ? Narrowing::SizeOnly : Narrowing::LettersThenSize;
    NarrowFont(*widget_, start, room, zoom_.Factor(), [this] { return ContentWidth(); },
               narrowing);
}

int WidgetBinding::ActualWidth() {
    if (!actualWidth_) {
        const bool designedFace = IsDesignedFace(widget_->font());
        if (zoom_.Percent() == 100 && designedFace) {
            actualWidth_ = std::max(control_.Width, ContentWidth());
            return *actualWidth_;
        }
        // Measured as at actual size in the layouts' face: the designed font (a control
        // without one keeps the application's), and the style's own sizes unzoomed for the
        // moment; the widget works its size hint out anew at each font change.
        ZoomStyle* style = ZoomStyle::OfApplication();
        const Zoom styleZoom = style ? style->Current() : Zoom();
        if (style) style->SetZoom(Zoom());
        ApplyFont(control_, widget_, Zoom());
        if (!designedFace) widget_->setFont(InDesignedFace(widget_->font()));
        actualWidth_ = std::max(control_.Width, ContentWidth());
        if (style) style->SetZoom(styleZoom);
        ApplyFont(control_, widget_, zoom_);
        if (!designedFace) InheritFace(widget_);
    }
    return *actualWidth_;
}

void WidgetBinding::Refit() {
    // A new caption has a width of its own at actual size.
    actualWidth_.reset();
    ApplyFont(control_, widget_, zoom_);
    ApplyGeometry();
}

void ShowColour(QWidget& w, QPalette::ColorRole role, const std::optional<QColor>& colour) {
    if (!colour) {
        if (w.testAttribute(Qt::WA_SetPalette)) w.setPalette(QPalette());
        return;
    }
    if (w.testAttribute(Qt::WA_SetPalette) && w.palette().color(role) == *colour) return;
    QPalette p = w.palette();
    p.setColor(role, *colour);
    w.setPalette(p);
}

}  // namespace kinetra
