// The main window's scroll area: a see-through frame around the client area that follows the focus.
#include "scrolled_client.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

#include "focus_frame.h"

namespace kinetra {

namespace {

// Room kept round a control brought into view: its focus frame, whole.
constexpr int kMargin = FocusFrame::kGap + FocusFrame::kWidth;

}  // namespace

ScrolledClient::ScrolledClient(QWidget* client, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("clientScroll"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // The client area fills a view larger than its content (full screen centres it there).
    setWidgetResizable(true);
    setWidget(client);
    // The window paints the background, as it did before there was a scroll area: a repaint of
    // a few controls fills it once, not once for each layer.
    client->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Only where the focus can go: every event of a watched widget passes the filter.
    for (QWidget* w : client->findChildren<QWidget*>()) {
        if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
    }
}

void ScrolledClient::SetContentSize(const QSize& size) { widget()->setMinimumSize(size); }

int ScrolledClient::BarExtent() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }

void ScrolledClient::ScrollTo(const QRect& rect) {
    // A scroll bar's value is how far the content's left or top edge lies outside the view.
    const auto bring = [](QScrollBar* bar, int first, int last, int extent) {
        int value = bar->value();
        if (last >= value + extent) value = last - extent + 1;
        if (first < value) value = first;
        bar->setValue(value);
    };
    bring(horizontalScrollBar(), rect.left(), rect.right(), viewport()->width());
    bring(verticalScrollBar(), rect.top(), rect.bottom(), viewport()->height());
}

void ScrolledClient::Show(const QWidget& control) {
    const QRect place(control.mapTo(widget(), QPoint(0, 0)), control.size());
    ScrollTo(place.adjusted(-kMargin, -kMargin, kMargin, kMargin));
}

void ScrolledClient::ShowFocused() {
    const QWidget* focused = QApplication::focusWidget();
    if (focused && widget()->isAncestorOf(focused)) Show(*focused);
}

bool ScrolledClient::event(QEvent* event) {
    // Without a frame, all the scroll area draws itself is the corner between two scroll bars;
    // a repaint of the controls beneath it costs nothing here then.
    if (event->type() == QEvent::Paint &&
        !(horizontalScrollBar()->isVisible() && verticalScrollBar()->isVisible())) {
        return true;
    }
    return QScrollArea::event(event);
}

// The view has no background of its own: the client area's widgets paint themselves.
void ScrolledClient::paintEvent(QPaintEvent*) {}

void ScrolledClient::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    ShowFocused();
}

bool ScrolledClient::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
        Show(*static_cast<QWidget*>(watched));
    }
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace kinetra
