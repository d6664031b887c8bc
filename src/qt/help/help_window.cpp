// Building the help window's widgets and forwarding its close requests.
#include "help_window.h"

#include "accessible_text.h"
#include "closing.h"
#include "help.h"
#include "translation.h"

namespace kinetra {

HelpWindowView::HelpWindowView(TfHelp& form, Dispatcher& dispatcher)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form), dispatcher_(dispatcher) {
    CloseThroughLogic(*this, form_, dispatcher_, true);
    setObjectName(QString::fromStdString(form.Name));
    setWindowTitle(Translated(form.Caption));
    for (Control* c : form.Controls()) {
        if (auto b = BindControl(*c, this, dispatcher)) bindings_.push_back(std::move(b));
    }
    ApplyTabOrder(bindings_);
    NameWidgets(*this);
    move(form.Left, form.Top);
    resize(form.ClientWidth, form.ClientHeight);
}

void HelpWindowView::Sync() {
    SyncBindings(bindings_);
    presence_.Sync(*this, form_.Visible, form_.ShowCount);
}

void HelpWindowView::Observe() { form_.InFront = IsInFront(*this); }

void HelpWindowView::ApplyZoom(const Zoom& zoom) {
    for (const auto& b : bindings_) b->ApplyZoom(zoom);
    resize(zoom.Size(QSize(form_.ClientWidth, form_.ClientHeight)));
}

}  // namespace kinetra
