// Giving the arrangement to the windows: the zoom first, then the places and sizes.
#include "window_arranger.h"

#include <cmath>

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWindow>

#include "dispatcher.h"
#include "form.h"
#include "main_window.h"
#include "menu_keys.h"
#include "on_demand_view.h"
#include "translation.h"
#include "view_zoom.h"
#include "window_arrangement.h"

namespace kinetra {

namespace {

// The command's caption; its marked key is one that the View menu's other items leave free.
constexpr const char* kArrangeText = QT_TRANSLATE_NOOP("Kinetra", "Arrange &Windows");

// A layout's least size follows the zoom only roughly (a row of buttons hardly shrinks), so
// the arrangement is worked out again while a layout asks more than its place at the zoom
// chosen. The least sizes only grow, so the rounds end; a few settle it on every screen tried,
// and the bound only keeps a layout that asks ever more from holding the program.
constexpr int kRounds = 10;

}  // namespace

WindowArranger::WindowArranger(Dispatcher& dispatcher, ViewZoom& zoom, MainWindowView& main)
    : dispatcher_(dispatcher), zoom_(zoom), main_(main) {}

void WindowArranger::AddWindow(const Form& form, const OnDemandView& view) {
    Entry entry;
    entry.form = &form;
    entry.view = &view;
    entries_.push_back(entry);
}

void WindowArranger::AddCommand(QMenu& menu) {
    AccessKeys keys;
    for (const QAction* action : menu.actions()) keys.Mark(action->text());
    QAction* arrange =
        menu.addAction(keys.MarkFree(QCoreApplication::translate(kTextContext, kArrangeText)));
    arrange->setObjectName(QStringLiteral("mViewArrangeWindows"));
    connect(arrange, &QAction::triggered, this,
            [this] { dispatcher_.Dispatch([this] { Arrange(); }); });
}

QWidget* WindowArranger::OpenWindow(const Entry& entry) {
    if (!entry.form->Visible) return nullptr;
    View* view = entry.view->IfBuilt();
    QWidget* window = view ? view->Window() : nullptr;
    return window && window->isVisible() ? window : nullptr;
}

QMargins WindowArranger::FrameOf(const QWidget& window) const {
    if (window.windowFlags() & Qt::FramelessWindowHint) return {};
    for (const QWidget* w : {&window, static_cast<const QWidget*>(&main_)}) {
        if (const QWindow* handle = w->windowHandle()) {
            const QMargins frame = handle->frameMargins();
            if (!frame.isNull()) return frame;
        }
    }
    return {};
}

void WindowArranger::Arrange() {
    if (zoom_.FullScreen()) zoom_.SetFullScreen(false);
    QScreen* screen = QGuiApplication::screenAt(main_.frameGeometry().center());
    if (!screen) screen = main_.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();

    std::vector<Entry*> open;
    std::vector<QWidget*> windows;
    std::vector<QSize> least;
    for (Entry& e : entries_) {
        // A closed window keeps the place it had, and is no part of this arrangement.
        e.placed = false;
        QWidget* window = OpenWindow(e);
        if (!window) continue;
        if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        open.push_back(&e);
        windows.push_back(window);
        least.push_back(QSize(e.form->ClientWidth / 2, e.form->ClientHeight / 2)
                            .expandedTo(e.view->IfBuilt()->LeastSize()));
    }

    WindowArrangement::Placed placed;
    for (int round = 0; round < kRounds; ++round) {
        WindowArrangement arrangement(area, main_.DesignedSize(), FrameOf(main_));
        for (std::size_t i = 0; i < windows.size(); ++i) arrangement.Add({least[i], FrameOf(*windows[i])});
        placed = arrangement.Best();
        zoom_.Set(Zoom(placed.percent));
        const double factor = zoom_.Current().Factor();
        bool more = false;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const QSize asked = open[i]->view->IfBuilt()->LeastSize();
            const QSize needs = windows[i]->minimumSizeHint()
                                    .expandedTo(windows[i]->minimumSize())
                                    .expandedTo((QSizeF(asked) * factor).toSize());
            const QSize room = placed.others[i].marginsRemoved(FrameOf(*windows[i])).size();
            if (needs.width() <= room.width() && needs.height() <= room.height()) continue;
            least[i] = least[i].expandedTo(QSize(static_cast<int>(std::ceil(needs.width() / factor)),
                                                 static_cast<int>(std::ceil(needs.height() / factor))));
            more = true;
        }
        if (!more) break;
    }

    // A window's place is its frame's corner, its size that of its client area.
    main_.move(placed.main.topLeft());
    mainCorner_ = main_.pos();
    percent_ = zoom_.Current().Percent();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        QWidget& window = *windows[i];
        window.resize(placed.others[i].marginsRemoved(FrameOf(window)).size());
        window.move(placed.others[i].topLeft());
        open[i]->placed = true;
        open[i]->given = window.geometry();
    }
    arranged_ = true;
}

bool WindowArranger::TakenInHand() const {
    if (!arranged_) return false;
    if (zoom_.Current().Percent() != percent_ || main_.pos() != mainCorner_) return true;
    for (const Entry& e : entries_) {
        const QWidget* window = OpenWindow(e);
        if (window && e.placed && window->geometry() != e.given) return true;
    }
    return false;
}

void WindowArranger::Synced() {
    bool first = false;
    for (Entry& e : entries_) {
        if (e.shown || !OpenWindow(e)) continue;
        e.shown = true;
        first = true;
    }
    if (first && atFirstShowing_ && !zoom_.FullScreen() && !TakenInHand()) Arrange();
}

}  // namespace kinetra
