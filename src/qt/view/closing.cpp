// A window's closing handed to its form, as one event filter on the window.
#include "closing.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include "dispatcher.h"
#include "form.h"
#include "view.h"

namespace kinetra {

namespace {

class CloseFilter final : public QObject {
public:
    CloseFilter(QWidget& window, Form& form, Dispatcher& dispatcher, bool cancelKey)
        : QObject(&window), window_(window), form_(form), dispatcher_(dispatcher),
          cancelKey_(cancelKey) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        if (event->type() == QEvent::Close) {
            event->ignore();  // a filtered close event still counts as accepted
            CloseForm();
            return true;
        }
        // Keys reach the window when the focused control leaves them, as they would reach
        // the window's own keyPressEvent.
        if (cancelKey_ && event->type() == QEvent::KeyPress &&
            TakeCancelKey(static_cast<QKeyEvent&>(*event))) {
            CloseForm();
            return true;
        }
        return false;
    }

private:
    void CloseForm() {
        Form& form = form_;
        dispatcher_.Dispatch([&form] { form.Close(); });
    }

    QWidget& window_;
    Form& form_;
    Dispatcher& dispatcher_;
    bool cancelKey_;
};

}  // namespace

void CloseThroughLogic(QWidget& window, Form& form, Dispatcher& dispatcher, bool cancelKey) {
    window.installEventFilter(new CloseFilter(window, form, dispatcher, cancelKey));
}

}  // namespace kinetra
