// Showing, hiding and bringing forward a view's top-level window.
#include "view.h"

#include <QWidget>

namespace kinetra {

// Hides or shows window to match visible, and raises and activates it only when showCount differs
// from the count last applied.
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
    // Stored even while hidden, so a later showing under the same count does not raise the window.
    shown_ = showCount;
}

}  // namespace kinetra
