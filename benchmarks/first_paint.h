// Ends the event loop once a window has painted for the first time, for start-up timings.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

// The exit is queued: the window's children paint in the same pass as the window itself,
// and the pass ends with the flush to the screen, so the loop ends after all of it.
class QuitAtFirstPaint : public QObject {
public:
    explicit QuitAtFirstPaint(QObject* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};
