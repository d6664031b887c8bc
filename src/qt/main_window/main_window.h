// The main window's view: menu bar, client area, one widget per control and the canvas.
#pragma once

#include <QMainWindow>
#include <QMenu>

#include <memory>

#include "accessible_text.h"
#include "bindings.h"
#include "dispatcher.h"
#include "view.h"
#include "zoom.h"

namespace kinetra {

class Canvas;
class MenuItem;
class MoleculeAnimation;
class PushBar;
class ScrolledClient;


class MainWindowView : public QMainWindow, public View {
public:
    static constexpr int kMenuBarHeight = 25;  // pixels between the frame and the client area
    // A frame that can be moved, resized and minimised, but not maximised.
    static constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint |
                                              Qt::WindowMinimizeButtonHint |
                                              Qt::WindowCloseButtonHint;

    // Builds the window hidden, every widget at once at zoom.
    MainWindowView(TfGases& form, Dispatcher& dispatcher, const Zoom& zoom = Zoom());

    // The window's designed place and size, its frame's corner where the form puts it.
    static QRect DesignedGeometry(const TfGases& form);

    // Brings every control widget and the descriptions for screen readers up to date, has
    // the canvas repaint where its shapes changed, and shows or hides the window as the form
    // says.
    void Sync() override;

    // The window's designed size: the client area with the menu bar above it.
    QSize DesignedSize() const;
    // Maps the menu bar, every control and the canvas through zoom. A normal window takes
    // the designed size at the zoom; a full-screen one keeps the screen and centres its
    // content.
    void ApplyZoom(const Zoom& zoom) override;

    // The window's size where it has at most room: size bounded by room, and where the client
    // area is then cut in one direction only, the other takes the width of the scroll bar that
    // this needs, so that the other bar stays away where there is room for it.
    QSize SizeWithin(const QSize& size, const QSize& room) const;

    QWidget* Client() const { return client_; }
    // The scroll area that holds the client area.
    ScrolledClient* Scroll() const { return scroll_; }
    Canvas* PaintArea() const { return canvas_; }
    // Adds the view's own items to the end of the View menu: Moving Molecules.
    void AddViewItems(QMenu& menu);
    // The moving molecules and the bar of their push, which View › Moving Molecules turns on.
    MoleculeAnimation& Animation() const { return *animation_; }
    PushBar& Push() const { return *pushBar_; }

protected:
    // The logic decides: closing the main window ends the application, which the
    // dispatcher then carries out; the widget itself never just closes.
    void closeEvent(QCloseEvent* event) override;
    // A change of the system's regional settings gives the read-outs a new separator.
    void changeEvent(QEvent* event) override;
    // A full-screen window keeps its content centred as the screen's size arrives.
    void resizeEvent(QResizeEvent* event) override;
    // Shown, hidden or minimised, the window starts or stops the molecules' frames.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildMenu(MenuItem& mainMenu);
    // The client area's size at the zoom, below the menu bar of the window's size there.
    QSize ClientSize() const;

    // Places the canvas and every control at the zoom, centred when full screen; again
    // places them even where the origin stays.
    void LayOut(bool again);

    TfGases& form_;
    Dispatcher& dispatcher_;
    QWidget* client_;
    ScrolledClient* scroll_;
    Canvas* canvas_;
    PushBar* pushBar_;
    MoleculeAnimation* animation_ = nullptr;
    Bindings bindings_;
    std::unique_ptr<LiveDescriptions> descriptions_;
    WindowPresence presence_;
    Zoom zoom_;
};

}  // namespace kinetra
