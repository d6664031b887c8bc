// The one zoom of all of Kinetra's windows, its commands and the fit to the screen.
#pragma once

#include <optional>
#include <vector>

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QSizeF>

#include "zoom.h"

class QAction;
class QMenu;
class QRect;
class QScreen;
class QWidget;

namespace kinetra {

class Dispatcher;
class MainWindowView;
class View;

// Holds the zoom and hands every change to the windows that follow it, together with the
// application's font and the style's sizes, so that a window and everything Qt draws in it
// (menus, tooltips, the error box) are one picture at one scale. Nothing of the window logic
// changes: no value, position, colour or text, and the keyboard focus stays where it was.
class ViewZoom final : public QObject {
public:
    // The toolkit at once at zoom (the application's font and the style's sizes), so that the
    // windows built from now on are built at it. The commands, the keys and the wheel act
    // through dispatcher, inside its guard.
    explicit ViewZoom(Dispatcher& dispatcher, const Zoom& zoom = Zoom());
    // Puts the application's font and the style back to actual size.
    ~ViewZoom() override;
    // A font that the desktop imposes on the application later on is followed too: it
    // becomes the font at actual size, the zoom is applied to it, and every window fits its
    // captions and read-outs to it anew.

    // Adds the window of a view that follows the zoom: the view's ApplyZoom maps its contents
    // and runs at once with the present zoom, and the window is kept inside its screen after
    // each change, and at once when it is added after the start. A window that the user
    // sizes (View::UserSized) takes its size in designed pixels times each new zoom. That
    // size is first the window's own, as built at actual size, and from then on the one it
    // was last given by anything but the zoom (the user's resize, the window system), divided
    // by the zoom of that time; a window made smaller to fit its screen keeps the size it had
    // before, for a later zoom out. A maximised or full-screen window keeps the size that its
    // state gives it. A view without a window is not added, nor one that follows already.
    // A view built at the present zoom (builtAtZoom) is not mapped again.
    void Follow(View& view, bool builtAtZoom = false);
    // The main window, built at the present zoom, follows it from now on; its size sets the
    // fit. Call once, before any other view follows.
    void FollowMain(MainWindowView& main);

    const Zoom& Current() const { return zoom_; }
    // Gives every window the zoom; a window grown past its screen is kept inside it.
    void Set(const Zoom& zoom);

    void ZoomIn();
    void ZoomOut();
    void ActualSize();
    // The largest zoom at which the main window with its frame fits the available area of
    // its screen, or the whole screen when full screen.
    void FitToScreen();
    // The main window fills its screen and its content is zoomed to fit and centred; leaving
    // it restores the zoom from before.
    void SetFullScreen(bool on);
    bool FullScreen() const;

    // Adds the commands to menu (Zoom In, Zoom Out, Actual Size, Fit to Screen, Full Screen)
    // with the desktop's usual keys, below a disabled line that tells the present zoom ("Zoom:
    // 88 %"), after a separator when the menu has items already, and Escape to leave full
    // screen.
    void AddCommands(QMenu& menu);

    // The zoom of a starting program, known before its windows are built: percent when
    // given, else actual size where a main window of the designed size and place fits its
    // screen's available area with the frame that the window system gives it, else the
    // largest zoom that fits.
    static Zoom Starting(std::optional<int> percent, const QRect& designed);
    // Keeps the started windows inside their screen, and once the window system has framed
    // the main window, fits them again where the zoom is the fit to the screen (fitted) and
    // the frame leaves too little room. Call before the main window is first shown.
    void Start(bool fitted);

protected:
    // Ctrl with the mouse wheel over any of the windows zooms; a frame that the window
    // system adds after the start is taken into the fit.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Follower {
        View* view;
        QWidget* window;
        bool resizable = false;
        QSizeF designed;  // a resizable window's size in designed pixels
        QSize given;      // the size the zoom last left it at
    };
    // Gives a follower its contents and, if resizable, its size at the present zoom.
    void ApplyTo(Follower& f);
    // A resizable window's new size, unless the zoom itself gave it.
    void Resized(QWidget& window);
    QScreen* ScreenOf(const QWidget& window) const;
    // The window system's frame around window, or around the main window where window has
    // none yet; zero before any frame is known.
    QMargins FrameOf(const QWidget& window) const;
    Zoom FitFor(QScreen* screen, bool fullScreen) const;
    // Moves the window into its screen, and makes it smaller where it would not fit; the main
    // window's client area scrolls then.
    void KeepOnScreen(Follower& f);
    // Gives the toolkit and every window the present zoom.
    void Apply();
    void ApplyToolkit();
    bool Follows(const QWidget* window) const;
    void FullScreenChanged();
    // Writes the present zoom into the View menu's line for it.
    void ShowPresent();
    // Fits the started windows again with the frame that the window system has now added.
    void FrameKnown();
    // The desktop gave the application another font (a platform theme does once the event
    // loop runs, and whenever its settings change): it is the font at actual size from now
    // on, and every window fits its captions and read-outs to it.
    void FontImposed(const QFont& font);
    // Sets the application's font as the zoom's own change, not the desktop's.
    void SetApplicationFont(const QFont& font);

    MainWindowView* main_ = nullptr;  // from FollowMain on
    Dispatcher& dispatcher_;
    std::vector<Follower> followers_;
    Zoom zoom_;
    Zoom beforeFullScreen_;
    QPoint placeBefore_;  // the main window's place before full screen, its frame's corner
    QFont baseFont_;         // the application's font at actual size
    QAction* present_ = nullptr;     // the View menu's disabled line with the present zoom
    QAction* fullScreen_ = nullptr;  // checked while full screen
    QAction* leave_ = nullptr;       // Escape, enabled while full screen
    int wheel_ = 0;          // wheel turn not yet used up, in eighths of a degree
    bool fitted_ = false;        // the start fitted the zoom to the screen
    bool started_ = false;       // Start has fitted the windows
    bool frameUnknown_ = false;  // started, and the main window's frame not yet known
    bool switching_ = false;  // inside SetFullScreen
    bool sizing_ = false;     // giving windows their sizes: their resizes are the zoom's
    bool settingFont_ = false;  // the application's font changes as the zoom's
    bool refitDue_ = false;     // a refit to an imposed font waits on the event loop
};

}  // namespace kinetra
