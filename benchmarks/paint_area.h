// The area that Qt repaints in a window: the union of its widgets' paint events, in window
// pixels, for benchmarks that report how much of the window a step touches.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

class PaintArea : public QObject {
public:
    explicit PaintArea(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintArea() override { qApp->removeEventFilter(this); }

    void Clear() { painted_ = QRegion(); }
    // Pixels painted since the last Clear, each counted once however often it was painted.
    long long Pixels() const {
        long long pixels = 0;
        for (const QRect& r : painted_) pixels += static_cast<long long>(r.width()) * r.height();
        return pixels;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w == &window_ || window_.isAncestorOf(w)) {
                const QRegion region = static_cast<QPaintEvent*>(event)->region();
                painted_ += region.translated(w->mapTo(&window_, QPoint(0, 0)));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QRegion painted_;
};
