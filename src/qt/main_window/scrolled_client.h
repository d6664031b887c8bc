// The main window's client area in a scroll area, for a zoom that makes it larger than its screen.
#pragma once

#include <QScrollArea>

namespace kinetra {

// Holds the client area at no less than its content's size, with a scroll bar only where the
// window is smaller than that; the mouse wheel scrolls it where no control takes the turn. It
// draws no frame and no background of its own and takes no focus, so that a window that fits
// looks and tabs as if the client area were the window's own. A control that gets the focus
// other than by the mouse (Tab, an access key, the window's activation, the program) is
// scrolled into view with its focus frame, and so is the focused control when the view
// changes size; a click leaves the scroll where it is, so that a drag starts where it was aimed.
class ScrolledClient final : public QScrollArea {
public:
    // Takes client, with its controls all built, into a scroll area that is a child of parent.
    ScrolledClient(QWidget* client, QWidget* parent);

    // The content's size in pixels: the client area is never made smaller.
    void SetContentSize(const QSize& size);
    // Scrolls by the least that brings rect (client coordinates) into view; its top-left corner
    // where it is larger than the view.
    void ScrollTo(const QRect& rect);
    // Scrolls the focused control into view, when it is one of the client area's.
    void ShowFocused();
    // The thickness of a scroll bar in pixels, which a window gives room for.
    int BarExtent() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Show(const QWidget& control);
};

}  // namespace kinetra
