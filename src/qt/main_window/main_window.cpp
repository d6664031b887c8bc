// Building the main window's widgets from its control objects and forwarding its events.
#include "main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>

#include <algorithm>

#include "canvas.h"
#include "focus_frame.h"
#include "molecule_animation.h"
#include "push_bar.h"
#include "scrolled_client.h"
#include "decimal_separator.h"
#include "menu_keys.h"
#include "narrow_font.h"
#include "gases.h"
#include "translation.h"

namespace kinetra {

namespace {

constexpr const char* kMovingMolecules = QT_TRANSLATE_NOOP("Kinetra", "Moving Molecules");

// Gives the menu bar its designed height at zoom, and its titles the application's font or,
// where that is too tall for the bar (a large font that the desktop imposes), a smaller one;
// the menus that open from it keep the application's.
void FitMenuBar(QMenuBar& bar, const Zoom& zoom) {
    bar.setFixedHeight(zoom.Length(MainWindowView::kMenuBarHeight));
    QFont inherited = bar.font();
    inherited.setResolveMask(0);
    NarrowFont(
        bar, inherited, bar.height(), zoom.Factor(), [&bar] { return bar.sizeHint().height(); },
        Narrowing::SizeOnly);
}

bool IsPainted(const Control& c) {
    return c.Kind() == ControlKind::Shape || c.Kind() == ControlKind::Image;
}

}  // namespace

MainWindowView::MainWindowView(TfGases& form, Dispatcher& dispatcher, const Zoom& zoom)
    : QMainWindow(nullptr, kFrame), form_(form), dispatcher_(dispatcher), zoom_(zoom.WithOrigin({})) {
    setObjectName(ToQString(form.Name));
    setWindowTitle(Translated(form.Caption));
    BuildMenu(form.mMain);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));

    // Siblings stack in creation order: the canvas first, then the labels, which the
    // toolkit paints on the window itself, then the windowed controls above them all.
    canvas_ = new Canvas(form, client_);
    canvas_->SetZoom(zoom_);
    canvas_->setGeometry(zoom_.Rect(0, 0, form.ClientWidth, form.ClientHeight));
    pushBar_ = new PushBar(client_, form.DecimalSeparator);
    pushBar_->ApplyZoom(zoom_);
    animation_ = new MoleculeAnimation(form, *canvas_, *pushBar_, *this);
    for (bool windowed : {false, true}) {
        for (Control* c : form.Controls()) {
            if (IsPainted(*c) || (c->Kind() != ControlKind::Label) != windowed) continue;
            bindings_.push_back(BindControl(*c, client_, dispatcher, zoom_));
        }
    }
    ApplyTabOrder(bindings_);
    // A zoom that makes the window larger than its screen leaves it at the screen's size: the
    // client area scrolls then.
    scroll_ = new ScrolledClient(client_, this);
    scroll_->SetContentSize(ClientSize());
    setCentralWidget(scroll_);
    NameWidgets(*this);
    ExposeControls(form, *client_);
    // In the scroll area's view, which clips it where a control is scrolled partly out of view.
    new FocusFrame(client_, scroll_->viewport());
    descriptions_ = std::make_unique<LiveDescriptions>(form, *client_);
    descriptions_->Update();

    // Controls keep their place whatever the frame's size; only the first size is designed.
    move(form.Left, form.Top);
    resize(zoom_.Size(DesignedSize()));
}

QRect MainWindowView::DesignedGeometry(const TfGases& form) {
    return QRect(form.Left, form.Top, form.ClientWidth, form.ClientHeight + kMenuBarHeight);
}

QSize MainWindowView::DesignedSize() const { return DesignedGeometry(form_).size(); }

QSize MainWindowView::ClientSize() const {
    // The window's size and the menu bar's height are rounded each on its own; the content
    // takes what the window leaves, so that a window at its size never scrolls by a pixel.
    const QSize window = zoom_.Size(DesignedSize());
    return QSize(window.width(), window.height() - zoom_.Length(kMenuBarHeight));
}

void MainWindowView::ApplyZoom(const Zoom& zoom) {
    zoom_ = zoom.WithOrigin({});
    FitMenuBar(*menuBar(), zoom_);
    scroll_->SetContentSize(ClientSize());
    if (!isFullScreen()) resize(zoom_.Size(DesignedSize()));
    LayOut(true);
    scroll_->ShowFocused();
}

QSize MainWindowView::SizeWithin(const QSize& size, const QSize& room) const {
    QSize within = size.boundedTo(room);
    const QSize whole = zoom_.Size(DesignedSize());
    const int bar = scroll_->BarExtent();
    if (within.height() < whole.height() && within.width() >= whole.width()) {
        within.setWidth(std::min(room.width(), std::max(within.width(), whole.width() + bar)));
    } else if (within.width() < whole.width() && within.height() >= whole.height()) {
        within.setHeight(std::min(room.height(), std::max(within.height(), whole.height() + bar)));
    }
    return within;
}

void MainWindowView::LayOut(bool again) {
    QPoint origin;
    if (isFullScreen()) {
        // Centred in what the screen leaves below the menu bar; a content larger than the
        // screen keeps its top-left corner in view.
        const QSize content = zoom_.Size(QSize(form_.ClientWidth, form_.ClientHeight));
        origin = QPoint(std::max(0, (client_->width() - content.width()) / 2),
                        std::max(0, (client_->height() - content.height()) / 2));
    }
    if (!again && origin == zoom_.Origin()) return;
    zoom_ = zoom_.WithOrigin(origin);
    for (const auto& b : bindings_) b->ApplyZoom(zoom_);
    canvas_->SetZoom(zoom_);
    canvas_->setGeometry(zoom_.Rect(0, 0, form_.ClientWidth, form_.ClientHeight));
    pushBar_->ApplyZoom(zoom_);
}

void MainWindowView::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOut(false);
}

void MainWindowView::BuildMenu(MenuItem& mainMenu) {
    QMenuBar* bar = menuBar();
    bar->setObjectName(ToQString(mainMenu.Name));
    AccessKeys menus;
    for (MenuItem* menuItem : mainMenu.Items) {
        QMenu* menu = bar->addMenu(menus.Mark(Translated(menuItem->Caption)));
        menu->setObjectName(ToQString(menuItem->Name));
        menu->menuAction()->setObjectName(ToQString(menuItem->Name));
        AccessKeys items;
        for (MenuItem* item : menuItem->Items) {
            QAction* action = menu->addAction(items.Mark(Translated(item->Caption)));
            action->setObjectName(ToQString(item->Name));
            action->setShortcut(ShortcutKey(item->ShortCut));
            Dispatcher& d = dispatcher_;
            connect(action, &QAction::triggered, this,
                    [item, bar, &d] { d.Dispatch([item] { item->Click(); }, bar); });
        }
    }
    FitMenuBar(*bar, zoom_);
}

void MainWindowView::AddViewItems(QMenu& menu) {
    // The view's own: the logic and its results never depend on whether molecules move. The
    // access keys that the menu's items took stay theirs.
    AccessKeys keys;
    for (const QAction* action : menu.actions()) keys.Mark(action->text());
    if (!menu.actions().isEmpty()) menu.addSeparator();
    QAction* moving = menu.addAction(keys.Mark(Translated(kMovingMolecules)));
    moving->setObjectName(QStringLiteral("mViewMovingMolecules"));
    moving->setCheckable(true);
    moving->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    connect(moving, &QAction::toggled, this, [this](bool on) { animation_->SetOn(on); });
}

void MainWindowView::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    animation_->WindowChanged();
}

void MainWindowView::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    animation_->WindowChanged();
}

void MainWindowView::Sync() {
    SyncBindings(bindings_);
    descriptions_->Update();
    canvas_->Refresh();
    presence_.Sync(*this, form_.Visible, form_.ShowCount);
    animation_->Sync();
}

void MainWindowView::closeEvent(QCloseEvent* event) {
    event->ignore();
    TfGases& form = form_;
    dispatcher_.Dispatch([&form] { form.Close(); });
}

void MainWindowView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        TfGases& form = form_;
        dispatcher_.Dispatch([&form] { form.DecimalSeparator = SystemDecimalSeparator(); });
    }
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) animation_->WindowChanged();
}

}  // namespace kinetra
