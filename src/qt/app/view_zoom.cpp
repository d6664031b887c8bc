// Applying the zoom to the toolkit and the windows; its commands, keys and wheel; the fits.
#include "view_zoom.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "dispatcher.h"
#include "main_window.h"
#include "menu_keys.h"
#include "translation.h"
#include "view.h"
#include "zoom_style.h"

namespace kinetra {

namespace {

constexpr int kWheelStep = 120;  // one notch of a mouse wheel, in eighths of a degree

QSize Extent(const QMargins& m) { return QSize(m.left() + m.right(), m.top() + m.bottom()); }

// The View menu's zoom commands, in their order; texts are marked for translation here.
struct Command {
    const char* name;
    const char* text;
    QKeyCombination keys[2];
    void (ViewZoom::*run)();
};
const Command kCommands[] = {
    {"mViewZoomIn", QT_TRANSLATE_NOOP("Kinetra", "Zoom In"),
     {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, &ViewZoom::ZoomIn},
    {"mViewZoomOut", QT_TRANSLATE_NOOP("Kinetra", "Zoom Out"), {Qt::CTRL | Qt::Key_Minus, {}},
     &ViewZoom::ZoomOut},
    {"mViewActualSize", QT_TRANSLATE_NOOP("Kinetra", "Actual Size"), {Qt::CTRL | Qt::Key_0, {}},
     &ViewZoom::ActualSize},
    {"mViewFitToScreen", QT_TRANSLATE_NOOP("Kinetra", "Fit to Screen"), {{}, {}},
     &ViewZoom::FitToScreen},
};
constexpr const char* kFullScreenText = QT_TRANSLATE_NOOP("Kinetra", "Full Screen");
// The present zoom in the View menu, in whole percent written as the language writes numbers.
constexpr const char* kPresentText = QT_TRANSLATE_NOOP("Kinetra", "Zoom: %1 %");

}  // namespace

ViewZoom::ViewZoom(Dispatcher& dispatcher, const Zoom& zoom)
    : dispatcher_(dispatcher), zoom_(zoom.WithOrigin({})), baseFont_(QApplication::font()) {
    if (zoom_ != Zoom()) ApplyToolkit();
    qApp->installEventFilter(this);
}

void ViewZoom::FollowMain(MainWindowView& main) {
    main_ = &main;
    Follow(main, true);
}

ViewZoom::~ViewZoom() {
    qApp->removeEventFilter(this);
    if (zoom_ == Zoom()) return;
    if (ZoomStyle* style = ZoomStyle::OfApplication()) style->SetZoom(Zoom());
    SetApplicationFont(baseFont_);
}

void ViewZoom::SetApplicationFont(const QFont& font) {
    const QScopedValueRollback<bool> own(settingFont_, true);
    QApplication::setFont(font);
}

void ViewZoom::FontImposed(const QFont& font) {
    if (settingFont_) return;
    // The desktop means its font at actual size.
    baseFont_ = font;
    // Qt hands the font to the widgets after telling of it, and a theme may set several
    // things in a row: the windows follow once the event loop runs again, once.
    if (refitDue_) return;
    refitDue_ = true;
    QTimer::singleShot(0, this, [this] {
        refitDue_ = false;
        dispatcher_.Dispatch([this] { Apply(); });
    });
}

void ViewZoom::Follow(View& view, bool builtAtZoom) {
    QWidget* window = view.Window();
    if (!window || Follows(window)) return;
    followers_.push_back({&view, window, view.UserSized(), QSizeF(window->size()), window->size()});
    if (zoom_ != Zoom() && !builtAtZoom) {
        ApplyTo(followers_.back());
    } else if (started_) {
        // Built at actual size already; a window built after the start (at its first showing)
        // is kept inside the screen as the start kept the others.
        KeepOnScreen(followers_.back());
    }
}

void ViewZoom::ApplyTo(Follower& f) {
    const QScopedValueRollback<bool> sizing(sizing_, true);
    f.view->ApplyZoom(zoom_);
    if (f.resizable && !(f.window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // The layout's smallest size at the zoom before, which Qt would only work out later,
        // must not hold the window at a larger size.
        if (QLayout* layout = f.window->layout()) layout->activate();
        f.window->resize((f.designed * zoom_.Factor()).toSize());
    }
    KeepOnScreen(f);
}

void ViewZoom::Resized(QWidget& window) {
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    for (Follower& f : followers_) {
        if (f.window != &window || !f.resizable) continue;
        // The size the zoom gave comes once more when a hidden window is first shown.
        if (window.size() != f.given) f.designed = QSizeF(window.size()) / zoom_.Factor();
        return;
    }
}

bool ViewZoom::Follows(const QWidget* window) const {
    return std::any_of(followers_.begin(), followers_.end(),
                       [window](const Follower& f) { return f.window == window; });
}

void ViewZoom::Set(const Zoom& zoom) {
    fitted_ = false;
    if (zoom.WithOrigin({}) == zoom_) return;
    zoom_ = zoom.WithOrigin({});
    Apply();
}

void ViewZoom::Apply() {
    ApplyToolkit();
    for (Follower& f : followers_) ApplyTo(f);
    ShowPresent();
}

void ViewZoom::ShowPresent() {
    if (!present_) return;
    present_->setText(QCoreApplication::translate(kTextContext, kPresentText)
                          .arg(QLocale().toString(zoom_.Percent())));
}

void ViewZoom::ApplyToolkit() {
    if (ZoomStyle* style = ZoomStyle::OfApplication()) style->SetZoom(zoom_);
    const QFont font = zoom_.Font(baseFont_);
    if (QApplication::font() != font) SetApplicationFont(font);
    // Qt only posts the new font to the widgets; the windows' widgets take it at once, so that
    // the windows measure their contents in it when they follow the zoom. The style's sizes
    // changed under them too: each measures itself again.
    for (const QEvent::Type type : {QEvent::ApplicationFontChange, QEvent::StyleChange}) {
        QEvent change(type);
        for (const Follower& f : followers_) {
            QCoreApplication::sendEvent(f.window, &change);
            for (QWidget* w : f.window->findChildren<QWidget*>()) QCoreApplication::sendEvent(w, &change);
        }
    }
}

void ViewZoom::ZoomIn() { Set(zoom_.In()); }
void ViewZoom::ZoomOut() { Set(zoom_.Out()); }
void ViewZoom::ActualSize() { Set(Zoom()); }
void ViewZoom::FitToScreen() { Set(FitFor(ScreenOf(*main_), FullScreen())); }

bool ViewZoom::FullScreen() const { return main_->isFullScreen(); }

void ViewZoom::SetFullScreen(bool on) {
    if (on == FullScreen()) return;
    fitted_ = false;
    switching_ = true;
    QScreen* screen = ScreenOf(*main_);
    if (on) {
        beforeFullScreen_ = zoom_;
        placeBefore_ = main_->pos();
        main_->showFullScreen();
        // Where no window manager carries out the full-screen state, the window is given the
        // screen itself; where one does, this asks for the same.
        // QWidget::setGeometry would end the full-screen state; the native window's does not.
        if (screen && main_->windowHandle()) main_->windowHandle()->setGeometry(screen->geometry());
        zoom_ = FitFor(screen, true);
    } else {
        main_->showNormal();
        zoom_ = beforeFullScreen_;
    }
    switching_ = false;
    Apply();
    if (!on) main_->move(placeBefore_);
    FullScreenChanged();
}

void ViewZoom::FullScreenChanged() {
    if (fullScreen_) fullScreen_->setChecked(FullScreen());
    if (leave_) leave_->setEnabled(FullScreen());
}

void ViewZoom::AddCommands(QMenu& menu) {
    // The access keys that the menu's own items took stay theirs.
    AccessKeys keys;
    for (const QAction* action : menu.actions()) keys.Mark(action->text());
    const auto caption = [&keys](const char* text) {
        return keys.Mark(QCoreApplication::translate(kTextContext, text));
    };
    if (!menu.actions().isEmpty()) menu.addSeparator();
    // What the commands below change; a line to read, not a command, so it takes no key.
    present_ = menu.addAction(QString());
    present_->setObjectName(QStringLiteral("mViewZoom"));
    present_->setEnabled(false);
    ShowPresent();
    for (const Command& c : kCommands) {
        QAction* action = menu.addAction(caption(c.text));
        action->setObjectName(QString::fromLatin1(c.name));
        QList<QKeySequence> shortcuts;
        for (QKeyCombination k : c.keys) {
            if (k != QKeyCombination()) shortcuts << QKeySequence(k);
        }
        action->setShortcuts(shortcuts);
        const auto run = c.run;
        connect(action, &QAction::triggered, this,
                [this, run] { dispatcher_.Dispatch([this, run] { (this->*run)(); }); });
    }
    fullScreen_ = menu.addAction(caption(kFullScreenText));
    fullScreen_->setObjectName(QStringLiteral("mViewFullScreen"));
    fullScreen_->setCheckable(true);
    fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
    connect(fullScreen_, &QAction::triggered, this, [this] {
        dispatcher_.Dispatch([this] { SetFullScreen(fullScreen_->isChecked()); });
    });
    // Escape leaves full screen and does nothing else, so it is taken only while full screen.
    // Owned here, not by the window, so that the keys the help window shares leave it out.
    leave_ = new QAction(this);
    leave_->setObjectName(QStringLiteral("leaveFullScreen"));
    leave_->setShortcut(QKeySequence(Qt::Key_Escape));
    leave_->setEnabled(false);
    main_->addAction(leave_);
    connect(leave_, &QAction::triggered, this,
            [this] { dispatcher_.Dispatch([this] { SetFullScreen(false); }); });
}

QScreen* ViewZoom::ScreenOf(const QWidget& window) const {
    if (QScreen* screen = QGuiApplication::screenAt(window.geometry().center())) return screen;
    return window.screen();
}

QMargins ViewZoom::FrameOf(const QWidget& window) const {
    if (window.windowFlags() & Qt::FramelessWindowHint) return {};
    for (const QWidget* w : {&window, static_cast<const QWidget*>(main_)}) {
        if (const QWindow* handle = w->windowHandle()) {
            const QMargins frame = handle->frameMargins();
            if (!frame.isNull()) return frame;
        }
    }
    return {};
}

Zoom ViewZoom::FitFor(QScreen* screen, bool fullScreen) const {
    if (!screen) return zoom_;
    if (fullScreen) return Zoom::Fitting(main_->DesignedSize(), QSize(), screen->geometry().size());
    return Zoom::Fitting(main_->DesignedSize(), Extent(FrameOf(*main_)),
                         screen->availableGeometry().size());
}

void ViewZoom::KeepOnScreen(Follower& f) {
    const QScopedValueRollback<bool> sizing(sizing_, true);
    QWidget& window = *f.window;
    f.given = window.size();
    if (window.isFullScreen()) return;
    QScreen* screen = ScreenOf(window);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = Extent(FrameOf(window));
    const QSize room = area.size() - frame;
    // A window larger than its screen is made to fit, the main window's client area scrolling
    // then; one of fixed size (the notice) is only moved.
    if ((window.width() > room.width() || window.height() > room.height()) &&
        window.minimumSize() != window.maximumSize()) {
        window.resize(&window == main_ ? main_->SizeWithin(window.size(), room)
                                       : window.size().boundedTo(room));
        f.given = window.size();
    }
    const QSize outer = window.size() + frame;
    const QPoint place(
        std::clamp(window.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
        std::clamp(window.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (place != window.pos()) window.move(place);
}

Zoom ViewZoom::Starting(std::optional<int> percent, const QRect& designed) {
    if (percent) return Zoom(*percent);
    QScreen* screen = QGuiApplication::screenAt(designed.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return Zoom();
    // A window system that frames a window before it is shown tells the frame of a window of
    // the main window's kind as soon as one exists; the others frame it only when shown, and
    // the start fits again then.
    QWindow framed;
    framed.setFlags(MainWindowView::kFrame);
    framed.setScreen(screen);
    framed.create();
    const Zoom fit = Zoom::Fitting(designed.size(), Extent(framed.frameMargins()),
                                   screen->availableGeometry().size());
    return fit.Percent() < 100 ? fit : Zoom();
}

void ViewZoom::Start(bool fitted) {
    fitted_ = fitted;
    for (Follower& f : followers_) KeepOnScreen(f);
    started_ = true;
    // Window systems frame a window only when it is first shown: once the frame is known,
    // the fit and the places are checked again.
    frameUnknown_ = true;
}

void ViewZoom::FrameKnown() {
    frameUnknown_ = false;
    if (fitted_) {
        const Zoom fit = FitFor(ScreenOf(*main_), false);
        if (fit.Percent() < zoom_.Percent()) Set(fit);
    }
    for (Follower& f : followers_) KeepOnScreen(f);
}

bool ViewZoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationFontChange) {
        FontImposed(QApplication::font());
        return false;
    }
    if (event->type() == QEvent::Resize && !sizing_) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow()) Resized(*widget);
        return false;
    }
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !(wheel->modifiers() & Qt::ControlModifier) || !Follows(widget->window())) {
            return false;
        }
        // A touchpad sends many small turns: they add up to whole notches, and only a whole
        // notch is an action.
        wheel_ += wheel->angleDelta().y();
        if (wheel_ >= kWheelStep || wheel_ <= -kWheelStep) {
            dispatcher_.Dispatch([this] {
                for (; wheel_ >= kWheelStep; wheel_ -= kWheelStep) ZoomIn();
                for (; wheel_ <= -kWheelStep; wheel_ += kWheelStep) ZoomOut();
            });
        }
        return true;
    }
    if (watched == main_) {
        if (event->type() == QEvent::WindowStateChange && !switching_) {
            // The window system may end full screen by itself.
            if (!FullScreen() && leave_ && leave_->isEnabled()) {
                zoom_ = beforeFullScreen_;
                QTimer::singleShot(0, this, [this] { dispatcher_.Dispatch([this] { Apply(); }); });
            }
            FullScreenChanged();
        } else if (frameUnknown_ &&
                   (event->type() == QEvent::Show || event->type() == QEvent::Move ||
                    event->type() == QEvent::Resize) &&
                   !FrameOf(*main_).isNull()) {
            frameUnknown_ = false;
            QTimer::singleShot(0, this,
                               [this] { dispatcher_.Dispatch([this] { FrameKnown(); }); });
        }
    }
    return false;
}

}  // namespace kinetra
