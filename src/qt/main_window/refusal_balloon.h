// The note beside a control whose change was refused: shown without a modal box, read by
// screen readers, gone by itself or at the next action.
#pragma once

#include <QLabel>
#include <QPointer>

class QTimer;

namespace kinetra {

class RefusalBalloon final : public QLabel {
    Q_OBJECT  // the class name tells screen readers' factory that this label is a notification

public:
    static constexpr int kLifetime = 8000;  // milliseconds a balloon stays up
    static constexpr int kWidth = 300;      // pixels of text before the lines wrap

    // A hidden balloon over the other children of area, which it never leaves.
    explicit RefusalBalloon(QWidget* area);

    // Shows text just below anchor (above it where there is no room below), within the part
    // of the area in view, takes no focus and tells screen readers of it as a notification. A
    // null anchor puts it at the top of that part.
    void ShowAt(QWidget* anchor, const QString& text);

private:
    QTimer* lifetime_;
};

}  // namespace kinetra
