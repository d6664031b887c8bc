// The widgets of the controls that take the user's input: what each reports, and what each
// shows of its control.
#include "bindings_input.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTimer>

#include "binding.h"
#include "translation.h"

namespace kinetra {

namespace {

class ButtonBinding final : public Binding<Button, QPushButton> {
public:
    ButtonBinding(Button& c, QWidget* parent, Dispatcher& d)
        : Binding(c, new QPushButton(parent)) {
        // Return and Enter press the focused button, as Space does; outside dialogs Qt
        // leaves them to the window unless the button is an auto-default one.
        w_->setAutoDefault(true);
        Forward(d, &QPushButton::clicked, [](Button& button, QPushButton&) { button.Click(); });
    }

private:
    // The designed place, with a font narrow enough for the caption to show whole there.
    void ApplyGeometry() override {
        WidgetBinding::ApplyGeometry();
        FitFont(Designed().width());
    }
    // The caption's width and the style's margins round it, as the button's size hint has
    // them, but without the least width that the style gives every button: that does not
    // follow the zoom, and no font would make a button at a small zoom reach it.
    int ContentWidth() const override {
        QStyleOptionButton option;
        option.initFrom(w_);
        option.text = w_->text();
        if (w_->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        constexpr int kProbe = 1000;  // pixels: wider than the least width of any button
        const QSize text = w_->fontMetrics().size(Qt::TextShowMnemonic, w_->text());
        const int margins =
            w_->style()
                ->sizeFromContents(QStyle::CT_PushButton, &option, QSize(kProbe, text.height()), w_)
                .width() -
            kProbe;
        return text.width() + margins;
    }
    void SyncOwn() override {
        if (ShowText(Translated(c_.Caption))) Refit();
    }
};

class RadioBinding final : public Binding<RadioButton, QRadioButton> {
public:
    RadioBinding(RadioButton& c, QWidget* parent, Dispatcher& d)
        : Binding(c, new QRadioButton(parent)) {
        // Qt's own exclusivity makes the buttons of one parent a single Tab stop, the checked
        // one, among which the arrow keys move and choose. The logic still owns the group's
        // rule: the update after each action checks and unchecks the widgets as it says.
        w_->setAutoExclusive(true);
        // A click on the checked button changes nothing; only a newly checked one is news for
        // the logic.
        Forward(d, &QRadioButton::clicked, [](RadioButton& radio, QRadioButton& w) {
            if (w.isChecked() && !radio.Checked()) radio.SetChecked(true);
        });
    }

private:
    void ApplyGeometry() override { ApplySizedToHint(false); }
    void SyncOwn() override {
        if (ShowText(Translated(c_.Caption))) Refit();
        // Qt keeps the checked button of an exclusive group checked until another is; the
        // logic checks its new button in the same update, and that unchecks the old one.
        if (w_->isChecked() != c_.Checked()) {
            // Qt's group would keep its one checked button checked when the logic checks none.
            const bool lastChecked = w_->isChecked();
            if (lastChecked) w_->setAutoExclusive(false);
            w_->setChecked(c_.Checked());
            if (lastChecked) w_->setAutoExclusive(true);
        }
        // Tab into the group lands on the checked button, as on the usual desktops; Qt would
        // land on whichever comes first in the chain. The others take a click or an arrow.
        if (c_.TabStop) {
            const Qt::FocusPolicy policy = c_.Checked() ? Qt::StrongFocus : Qt::ClickFocus;
            if (w_->focusPolicy() != policy) w_->setFocusPolicy(policy);
        }
    }
};

class SliderBinding final : public Binding<TrackBar, QSlider> {
public:
    SliderBinding(TrackBar& c, QWidget* parent, Dispatcher& d)
        : Binding(c, new QSlider(Qt::Horizontal, parent)) {
        w_->setTickPosition(QSlider::TicksBelow);
        w_->setTickInterval(1);
        // Drags, clicks on the track, the keys and the wheel all end here, one new position
        // at a time.
        Forward(
            d, &QSlider::valueChanged,
            [](TrackBar& bar, QSlider& w) { bar.SetPosition(w.value()); }, &EndPress);
        w_->setSingleStep(c_.LineSize);
        w_->setPageStep(c_.PageSize);
    }

private:
    // A click on the track runs the handler inside Qt's press. When the handler fails, the
    // error box takes the mouse release, and after OK Qt would go on paging as if the button
    // were still held, failing again at every step. Disabling a slider ends its press and its
    // repeat; it has to wait until the press itself has returned.
    static void EndPress(QSlider* w) {
        QTimer::singleShot(0, w, [w] {
            const QSignalBlocker blocker(w);
            const bool enabled = w->isEnabled(), focused = w->hasFocus();
            w->setEnabled(false);
            w->setEnabled(enabled);
            if (focused) w->setFocus();
        });
    }

    void SyncOwn() override {
        if (w_->minimum() != c_.Min() || w_->maximum() != c_.Max()) {
            w_->setRange(c_.Min(), c_.Max());
        }
        if (w_->value() != c_.Position()) w_->setValue(c_.Position());
    }
};

// Gives every item of a pick list's drop-down the layout's height at the zoom, whatever the
// font.
class ItemHeightDelegate final : public QStyledItemDelegate {
public:
    ItemHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height_);
    }
    void SetHeight(int height) { height_ = height; }

private:
    int height_;  // view pixels
};

class PickListBinding final : public Binding<PickList, QComboBox> {
public:
    PickListBinding(PickList& c, QWidget* parent, Dispatcher& d)
        : Binding(c, new QComboBox(parent)) {
        if (c_.ItemHeight > 0) {
            delegate_ = new ItemHeightDelegate(c_.ItemHeight, w_);
            w_->setItemDelegate(delegate_);
        }
        Forward(d, &QComboBox::activated,
                [](PickList& list, QComboBox& w) { list.UserPick(w.currentIndex()); });
    }

private:
    void ZoomOwn() override {
        if (delegate_) delegate_->SetHeight(zoom_.Length(c_.ItemHeight));
    }
    // The list grows to the left until its longest item shows whole, as the labels grow to
    // their captions; its right edge stays where it was designed.
    void ApplyGeometry() override { ApplySizedToHint(true); }
    // Measured as Qt's size hint measures it. Qt keeps its own hint from the first showing
    // on, and its adjusting to the items would resize the list to the hint's height as well.
    int ContentWidth() const override {
        const QFontMetrics metrics = w_->fontMetrics();
        int text = 0;
        for (int i = 0; i < w_->count(); ++i) {
            text = std::max(text, metrics.boundingRect(w_->itemText(i)).width());
        }
        QStyleOptionComboBox option;
        option.initFrom(w_);
        option.frame = w_->hasFrame();
        return w_->style()
            ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, metrics.height()), w_)
            .width();
    }
    void SyncOwn() override {
        if (c_.Items() != shown_) {
            QStringList items;
            // The logic knows its items by their English names; only the widget shows them
            // translated.
            for (const std::string& item : c_.Items()) items << Translated(item);
            w_->clear();
            w_->addItems(items);
            shown_ = c_.Items();
            Refit();
        }
        // Qt selects the first item it is given; the logic's list selects nothing.
        if (w_->currentIndex() != c_.ItemIndex()) w_->setCurrentIndex(c_.ItemIndex());
    }

    ItemHeightDelegate* delegate_ = nullptr;  // owned by the widget
    std::optional<std::vector<std::string>> shown_;  // the items last given to the widget
};

}  // namespace

std::unique_ptr<ControlBinding> BindButton(Button& button, QWidget* parent, Dispatcher& d) {
    return std::make_unique<ButtonBinding>(button, parent, d);
}

std::unique_ptr<ControlBinding> BindRadio(RadioButton& radio, QWidget* parent, Dispatcher& d) {
    return std::make_unique<RadioBinding>(radio, parent, d);
}

std::unique_ptr<ControlBinding> BindSlider(TrackBar& bar, QWidget* parent, Dispatcher& d) {
    return std::make_unique<SliderBinding>(bar, parent, d);
}

std::unique_ptr<ControlBinding> BindPickList(PickList& list, QWidget* parent, Dispatcher& d) {
    return std::make_unique<PickListBinding>(list, parent, d);
}

}  // namespace kinetra
