// Showing, hiding and bringing forward a view's top-level window, the part of a widget in
// view, and the key that closes it.
#include "view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kinetra {

QWidget* View::Window() { return dynamic_cast<QWidget*>(this); }

bool IsInFront(const QWidget& window) {
    if (!window.isVisible() || window.isMinimized()) return false;
    const QWidget* active = QApplication::activeWindow();
    return !active || active == &window ||
           !active->frameGeometry().intersects(window.frameGeometry());
}

QRect VisiblePart(const QWidget& widget) {
    QRect part = widget.rect();
    QPoint offset;  // from the widget's corner to that of the one it lies in
    for (const QWidget* w = &widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        part &= w->parentWidget()->rect().translated(-offset);
    }
    return part;
}

bool TakeCancelKey(QKeyEvent& event) {
    if (!event.matches(QKeySequence::Cancel) && !event.matches(QKeySequence::Close)) return false;
    event.accept();
    return true;
}

void WindowPresence::Sync(QWidget& window, bool visible, unsigned showCount,
                          void (*beforeShow)(QWidget&)) {
    if (!visible) {
        if (!window.isHidden()) window.hide();
    } else {
        if (window.isHidden()) {
            if (beforeShow) beforeShow(window);
            window.show();
        }
        if (showCount != shown_) {
            if (window.isMinimized()) {
                window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
            }
            window.raise();
            window.activateWindow();
        }
    }
    shown_ = showCount;
}

}  // namespace kinetra
