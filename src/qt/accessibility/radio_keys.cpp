// Choosing among radio buttons by the arrow keys, in the group's order.
#include "radio_keys.h"

#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

namespace kinetra {

namespace {

// An event filter on each of the buttons turns a plain arrow key press into a click and a focus
// move to the next usable button in list order. One filter serves the whole group, and reports the
// keys it handles as consumed, so that Qt's own arrow handling does not move a second time.
class ArrowKeys final : public QObject {
public:
    ArrowKeys(const std::vector<QRadioButton*>& buttons, QObject* parent) : QObject(parent) {
        for (QRadioButton* b : buttons) {
            buttons_.append(b);
            b->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: step = -1; break;
        case Qt::Key_Down:
        case Qt::Key_Right: step = 1; break;
        default: return false;
        }
        const int from = int(buttons_.indexOf(qobject_cast<QRadioButton*>(watched)));
        if (from < 0) return false;
        const int n = int(buttons_.size());
        for (int i = 1; i < n; ++i) {
            // The added n keeps the index in range when stepping back: with n = 5 and from = 0, Up
            // gives -1 % 5 = -1, then 4, the last button.
            QRadioButton* next = buttons_[((from + step * i) % n + n) % n];
            if (!next || !next->isEnabled() || next->isHidden()) continue;
            // The click first: it reaches the logic, whose checked button takes Tab's stop.
            next->click();
            next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            break;
        }
        // The key is consumed even when no other button could take it.
        return true;
    }

private:
    QList<QPointer<QRadioButton>> buttons_;
};

}  // namespace

void ArrowsChooseAmong(const std::vector<QRadioButton*>& buttons) {
    if (buttons.empty()) return;
    new ArrowKeys(buttons, buttons.front()->parentWidget());
}

}  // namespace kinetra
