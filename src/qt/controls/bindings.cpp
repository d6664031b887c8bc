// One standard Qt widget per control: the binding of each kind chosen, the bindings of a
// window kept in step and chained for the Tab key.
#include "bindings.h"

#include <algorithm>

#include <QWidget>

#include "bindings_input.h"
#include "bindings_text.h"

namespace kinetra {

QColor ToQColor(const Color& color, const QPalette& palette, QPalette::ColorRole defaultRole) {
    switch (color.role) {
    case Color::Role::Rgb:
        return QColor(color.r, color.g, color.b);
    case Color::Role::FormBackground:
        return palette.color(QPalette::Window);
    // Leaves the switch for the return below it, which also serves a role that no case names.
    case Color::Role::Default:
        break;
    }
    return palette.color(defaultRole);
}

// The casts rely on Kind() telling the control's real class. The binding keeps a reference to the
// control, and the forwarded signals one to the dispatcher, so both must outlive their use here.
std::unique_ptr<ControlBinding> BindControl(Control& control, QWidget* parent,
                                            Dispatcher& dispatcher, const Zoom& zoom) {
    std::unique_ptr<ControlBinding> b;
    switch (control.Kind()) {
    case ControlKind::Label:
        b = BindLabel(static_cast<Label&>(control), parent);
        break;
    case ControlKind::Edit:
        b = BindEdit(static_cast<Edit&>(control), parent);
        break;
    case ControlKind::Memo:
        b = BindMemo(static_cast<Memo&>(control), parent);
        break;
    case ControlKind::Button:
        b = BindButton(static_cast<Button&>(control), parent, dispatcher);
        break;
    case ControlKind::RadioButton:
        b = BindRadio(static_cast<RadioButton&>(control), parent, dispatcher);
        break;
    case ControlKind::TrackBar:
        b = BindSlider(static_cast<TrackBar&>(control), parent, dispatcher);
        break;
    case ControlKind::PickList:
        b = BindPickList(static_cast<PickList&>(control), parent, dispatcher);
        break;
    case ControlKind::Shape:
    case ControlKind::Image:
        // Leaves before b, still null here, is used below; SyncBindings and ApplyTabOrder test no
        // entry for null, so this result must not join a Bindings list.
        return nullptr;
    }
    // Zoom first: a caption or items set by Sync are fitted at the zoom stored here.
    b->ApplyZoom(zoom);
    b->Sync();
    return b;
}

void SyncBindings(const Bindings& bindings) {
    for (const auto& b : bindings) b->Sync();
}

void ApplyTabOrder(const Bindings& bindings) {
    std::vector<const ControlBinding*> chain;
    for (const auto& b : bindings) {
        // A control with TabStop off stays in the chain; its focus policy makes Tab pass over it.
        if (b->Model().TabOrder >= 0) chain.push_back(b.get());
    }
    // Equal orders keep their binding order: 2, 0, -1, 0 chains the second, the fourth, then the
    // first.
    std::stable_sort(chain.begin(), chain.end(), [](const auto* a, const auto* b) {
        return a->Model().TabOrder < b->Model().TabOrder;
    });
    // Links neighbours from the front, so each call extends the chain; fewer than two widgets need
    // none.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1]->Widget(), chain[i]->Widget());
    }
}

}  // namespace kinetra
