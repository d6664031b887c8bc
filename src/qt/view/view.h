// What the dispatch point knows of a window's view, and the rules that show and hide windows.
#pragma once

#include <QRect>
#include <QSize>

class QKeyEvent;
class QWidget;

namespace kinetra {

class Zoom;

// A window's view as the dispatch point sees it: after each outermost action the dispatch
// point calls Sync on every registered view, in the order they were registered. A registered
// view whose window is a widget follows the zoom that all windows follow.
class View {
public:
    virtual ~View() = default;
    // Brings the view's widgets up to date with its part of the window logic, and shows, hides
    // or raises its top-level window as the logic says. Runs with nothing dispatched around it.
    virtual void Sync() = 0;
    // Tells the window logic, just before an outermost action runs, what only the toolkit
    // knows of the view's window, such as whether it is in front.
    virtual void Observe() {}
    // Maps the view's contents to zoom; the zoom that all windows follow calls it.
    virtual void ApplyZoom(const Zoom& zoom) { (void)zoom; }
    // The top-level window that follows the zoom with the view: the view itself when it is a
    // widget, else none (a view that only watches the logic).
    virtual QWidget* Window();
    // Whether the user chooses the window's size, which the zoom then keeps in designed
    // pixels; otherwise ApplyZoom sizes the window alone.
    virtual bool UserSized() const { return false; }
    // The smallest client size, in designed pixels, at which the window shows every part
    // whole, where its layout cannot tell (a chart's axes and their labels); empty for none.
    virtual QSize LeastSize() const { return {}; }
};

// Whether a top-level widget is shown in front: visible, not minimised, and the active window
// or not overlapped by it. The active window lies above the others on the usual desktops.
bool IsInFront(const QWidget& window);

// The part of widget, in its own coordinates, that the widgets it lies in leave in view (a
// scroll area shows only some of what it holds); the whole widget where none cuts it.
QRect VisiblePart(const QWidget& widget);

// Whether event is the desktop's Cancel key (Escape) or its Close key (Ctrl+W), which close a
// window as its close button does; the event is accepted when it is.
bool TakeCancelKey(QKeyEvent& event);

// Keeps a top-level widget shown or hidden as its window's Visible flag says. A new count of
// Show calls brings the shown window to the front and makes it active, minimised or not.
class WindowPresence {
public:
    // Applies visible and showCount to window; beforeShow, when given, runs just before a
    // hidden window is shown (to place it, for instance).
    void Sync(QWidget& window, bool visible, unsigned showCount, void (*beforeShow)(QWidget&) = nullptr);

private:
    unsigned shown_ = 0;  // the Show count that was last applied
};

}  // namespace kinetra
