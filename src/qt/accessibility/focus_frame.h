// A focus indicator that every pupil sees: a 2-pixel frame around the focused control.
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace kinetra {

// A frame drawn around whichever widget inside area has the keyboard focus, 2 pixels wide,
// 1 pixel clear of it, in the desktop's highlight colour brought to at least 3:1 against the
// area's background; along the inside of the widget's edge where the frame lies in the
// window and the window leaves no room around the widget (a chart that fills its window). It takes no focus and no clicks, and hides while
// the focus is elsewhere.
class FocusFrame final : public QWidget {
    Q_OBJECT  // found by its class

public:
    static constexpr int kWidth = 2;  // pixels of the frame
    static constexpr int kGap = 1;    // pixels between the control and the frame

    // Lies in layer (area's window when null), above area, so that it is none of area's
    // children; a layer that clips, such as a scroll area's viewport, clips the frame too.
    explicit FocusFrame(QWidget* area, QWidget* layer = nullptr);

    // The frame's colour on the area's present palette.
    QColor Colour() const;
    // The widget framed now; null while the frame is hidden.
    QWidget* Framed() const { return framed_; }
    // Whether the frame lies inside the framed widget's edge.
    bool Inside() const { return inside_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QWidget* focused);
    void Place();

    QWidget* area_;
    QPointer<QWidget> framed_;
    // The framed widget and those between it and the layer: a move of any of them, such as
    // a scroll of the area, moves the frame.
    QList<QPointer<QWidget>> watched_;
    bool inside_ = false;
};

}  // namespace kinetra
