// View › Arrange Windows: the main window and the open windows of the View menu placed side by
// side or one above the other on the screen, also when one of them first shows in a run.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <vector>

class QMenu;
class QWidget;

namespace kinetra {

class Dispatcher;
class Form;
class MainWindowView;
class OnDemandView;
class ViewZoom;

// Works out the arrangement with WindowArrangement and gives it to the windows: the zoom
// through the zoom that all windows follow, the places and sizes to the windows themselves.
// A window of the View menu gets at least half its designed size, and never less than what its
// view asks (View::LeastSize) or its layout needs at the zoom.
class WindowArranger final : public QObject {
public:
    WindowArranger(Dispatcher& dispatcher, ViewZoom& zoom, MainWindowView& main);

    // A window of the View menu, in the menu's order: form tells whether it is open, view
    // holds its window once built.
    void AddWindow(const Form& form, const OnDemandView& view);
    // Adds Arrange Windows to menu, with an access key that the menu's items leave free; it
    // acts through the dispatcher.
    void AddCommand(QMenu& menu);
    // Whether the first showing of a window in the run arranges the windows; off for a
    // program that places them itself (a test, a benchmark).
    void SetAtFirstShowing(bool on) { atFirstShowing_ = on; }

    // Leaves full screen, then places the main window in the top-left corner of its screen's
    // free area at the largest zoom that leaves the open windows their room, and sizes those
    // to the rest. From now on the windows are the arrangement's again.
    void Arrange();
    // To be called after each sync of the views: a window shown for the first time in the
    // run has the windows arranged, unless the user has since the last arrangement moved or
    // sized a window by hand, or zoomed, which the user's choice then keeps, or the main
    // window is full screen.
    void Synced();

private:
    struct Entry {
        const Form* form = nullptr;
        const OnDemandView* view = nullptr;
        bool shown = false;    // has been shown in this run
        bool placed = false;   // given a place by an arrangement
        QRect given;           // the place and client size it was last given, at percent_
    };
    // The window of an open window of the View menu; null when it is closed or not built.
    static QWidget* OpenWindow(const Entry& entry);
    // What the window system draws around window, or around the main window where window is
    // not framed yet.
    QMargins FrameOf(const QWidget& window) const;
    // Whether the main window or an open window is no longer where the last arrangement put it.
    bool TakenInHand() const;

    Dispatcher& dispatcher_;
    ViewZoom& zoom_;
    MainWindowView& main_;
    std::vector<Entry> entries_;
    bool atFirstShowing_ = false;
    bool arranged_ = false;  // at least once in this run
    int percent_ = 0;        // the zoom that the last arrangement chose
    QPoint mainCorner_;      // and the main window's frame corner
};

}  // namespace kinetra
