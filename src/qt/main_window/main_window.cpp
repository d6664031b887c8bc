// Building the main window's widgets from its control objects and forwarding its events.
#include "main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>

#include <algorithm>

#include "canvas.h"
#include "decimal_separator.h"
#include "menu_keys.h"
#include "gases.h"
#include "translation.h"

namespace kinetra {

namespace {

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
    setCentralWidget(client_);

    // Siblings stack in creation order: the canvas first, then the labels, which the
    // toolkit paints on the window itself, then the windowed controls above them all.
    canvas_ = new Canvas(form, client_);
    canvas_->SetZoom(zoom_);
    canvas_->setGeometry(zoom_.Rect(0, 0, form.ClientWidth, form.ClientHeight));
    for (bool windowed : {false, true}) {
        for (Control* c : form.Controls()) {
            if (IsPainted(*c) || (c->Kind() != ControlKind::Label) != windowed) continue;
            bindings_.push_back(BindControl(*c, client_, dispatcher, zoom_));
        }
    }
    ApplyTabOrder(bindings_);
    NameWidgets(*this);
    ExposeControls(form, *client_);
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

void MainWindowView::ApplyZoom(const Zoom& zoom) {
    zoom_ = zoom.WithOrigin({});
    menuBar()->setFixedHeight(zoom_.Length(kMenuBarHeight));
    if (!isFullScreen()) resize(zoom_.Size(DesignedSize()));
    LayOut(true);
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
}

void MainWindowView::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOut(false);
}

void MainWindowView::BuildMenu(MenuItem& mainMenu) {
    QMenuBar* bar = menuBar();
    bar->setObjectName(ToQString(mainMenu.Name));
    bar->setFixedHeight(zoom_.Length(kMenuBarHeight));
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
}

void MainWindowView::Sync() {
    SyncBindings(bindings_);
    descriptions_->Update();
    canvas_->Refresh();
    presence_.Sync(*this, form_.Visible, form_.ShowCount);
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
}

}  // namespace kinetra
