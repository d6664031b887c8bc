// The focus frame: it follows the focus within its area, and the framed widget's moves.
#include "focus_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "readable_colours.h"

namespace kinetra {

FocusFrame::FocusFrame(QWidget* area, QWidget* layer)
    : QWidget(layer ? layer : area->window()), area_(area) {
    setObjectName(QStringLiteral("focusFrame"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // The signal covers the whole application, so Follow itself sorts out focus that lands outside
    // area.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { Follow(now); });
}

QColor FocusFrame::Colour() const {
    const QPalette& p = area_->palette();
    return FocusColourOn(p, p.color(QPalette::Window));
}

void FocusFrame::Follow(QWidget* focused) {
    // The old chain lets go first, or widgets no longer framed would keep calling Place; those
    // destroyed meanwhile read as null.
    for (const QPointer<QWidget>& w : watched_) {
        if (w) w->removeEventFilter(this);
    }
    watched_.clear();
    framed_ = focused && focused != this && area_->isAncestorOf(focused) ? focused : nullptr;
    if (!framed_) {
        hide();
        return;
    }
    // A widget's position is relative to its parent, so a scroll that moves an ancestor sends the
    // framed widget no Move; each ancestor below the layer is therefore watched too.
    for (QWidget* w = framed_; w && w != parentWidget(); w = w->parentWidget()) {
        w->installEventFilter(this);
        watched_.append(w);
    }
    Place();
}

void FocusFrame::Place() {
    if (!framed_ || !framed_->isVisible()) {
        hide();
        return;
    }
    const int out = kGap + kWidth;
    const QPoint at = framed_->mapTo(parentWidget(), QPoint(0, 0));
    const QRect widget(at, framed_->size());
    // With out = 3, an 80×20 widget at (10, 10) gives a frame of 86×26 at (7, 7); at (2, 10) the
    // left edge would be -1, so in a window the frame takes the widget's own 80×20.
    const QRect around = widget.adjusted(-out, -out, out, out);
    // Only a window's own edge leaves no room: a scrolled layer brings the frame into view.
    inside_ = parentWidget()->isWindow() && !parentWidget()->rect().contains(around);
    const QRect place = inside_ ? widget : around;
    if (geometry() != place) setGeometry(place);
    // isHidden tells the frame's own state, even while its parent is not shown yet; raising puts
    // it above its siblings.
    if (isHidden()) {
        raise();
        show();
    }
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == framed_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Place();
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Move) {
        Place();
    }
    // False lets the event go on to the widget, which is only observed.
    return false;
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    const QColor c = Colour();
    // Four bands rather than a stroked rectangle: exact pixels at every zoom.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), kWidth), c);
    // QRect's bottom is top + height - 1, hence the + 1: at height 26 the band fills rows 24 and
    // 25.
    painter.fillRect(QRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth), c);
    painter.fillRect(QRect(r.left(), r.top(), kWidth, r.height()), c);
    painter.fillRect(QRect(r.right() - kWidth + 1, r.top(), kWidth, r.height()), c);
}

}  // namespace kinetra
