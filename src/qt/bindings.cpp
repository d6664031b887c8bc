// One standard Qt widget per control: creation, the user's actions in, the control's state out.
#include "bindings.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTimer>

#include "picklist.h"
#include "readable_colours.h"
#include "radiobutton.h"
#include "readout_fit.h"
#include "trackbar.h"
#include "translation.h"

namespace kinetra {

QColor ToQColor(const Color& color, const QPalette& palette, QPalette::ColorRole defaultRole) {
    switch (color.role) {
    case Color::Role::Rgb:
        return QColor(color.r, color.g, color.b);
    case Color::Role::FormBackground:
        return palette.color(QPalette::Window);
    case Color::Role::Default:
        // Leaves the switch for the shared return below, which also answers a role outside the
        // enumeration.
        break;
    }
    return palette.color(defaultRole);
}

namespace {

// What every widget takes from its control once: its name and focus policy.
void Build(const Control& c, QWidget* w) {
    w->setObjectName(ToQString(c.Name));
    if (c.TabOrder < 0) {
        w->setFocusPolicy(Qt::NoFocus);
    } else {
        // A control that the Tab key skips still takes the focus by a click.
        w->setFocusPolicy(c.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// The control's font at the zoom. A negative height is the character height; a positive one,
// the cell height, is rare enough that the same pixel size serves. A control without a font
// of its own keeps the application's, which follows the zoom by itself.
void ApplyFont(const Control& c, QWidget* w, const Zoom& zoom) {
    if (c.FontHeight == 0 && !c.FontBold) return;
    QFont font = w->font();
    if (c.FontHeight != 0) font.setPixelSize(zoom.FontPixels(std::abs(c.FontHeight)));
    font.setBold(c.FontBold);
    w->setFont(font);
}

void SetGeometry(QWidget* w, const QRect& r) {
    if (w->geometry() != r) w->setGeometry(r);
}

// What every widget takes from its control at each update; tip is its tooltip.
void SyncCommon(const Control& c, QWidget* w, const QString& tip) {
    if (w->isEnabled() != c.Enabled) w->setEnabled(c.Enabled);
    if (w->isHidden() == c.Visible) w->setVisible(c.Visible);
    if (w->toolTip() != tip) w->setToolTip(tip);
}

template <class C, class W>
class Binding : public ControlBinding {
public:
    Binding(C& control, W* widget) : c_(control), w_(widget) { Build(c_, w_); }
    const Control& Model() const override { return c_; }
    QWidget* Widget() const override { return w_; }
    void Sync() final {
        const QSignalBlocker blocker(w_);
        SyncCommon(c_, w_, ToolTip());
        SyncOwn();
    }
    void ApplyZoom(const Zoom& zoom) final {
        const QSignalBlocker blocker(w_);
        zoom_ = zoom;
        ApplyFont(c_, w_, zoom_);
        ZoomOwn();
        ApplyGeometry();
    }

protected:
    virtual void SyncOwn() = 0;
    // The control's hint when it shows one.
    virtual QString ToolTip() const { return c_.ShowHint ? Translated(c_.Hint) : QString(); }
    // What else of the widget follows the zoom.
    virtual void ZoomOwn() {}
    // Places the widget at its designed rectangle in view pixels; a widget that sizes itself
    // to its content widens that rectangle here.
    virtual void ApplyGeometry() { SetGeometry(w_, Designed()); }
    QRect Designed() const { return zoom_.Rect(c_.Left, c_.Top, c_.Width, c_.Height); }

    // Places a widget that sizes itself to its caption, as the toolkit's labels do: as wide as
    // its size hint, never narrower than designed, so a wider default face never clips it.
    // Away from actual size a caption takes at most its width at actual size times the zoom,
    // so the zoomed window is the same picture and nothing grows into its neighbour; a
    // caption that is relatively wider in the zoomed font (small fonts are) gets a narrower
    // font instead. A list grows to the left into the free space there, keeping its right
    // edge, as far as its items need: the style's fixed room for its arrow does not scale.
    void ApplySizedToHint(bool growsLeft) {
        QRect r = Designed();
        if (zoom_.Percent() == 100) {
            actualWidth_ = std::max(r.width(), ContentWidth());
        } else if (!growsLeft) {
            NarrowFont(zoom_.Rect(c_.Left, c_.Top, actualWidth_, c_.Height).width(),
                       [this] { return ContentWidth(); });
        }
        const int width = std::max(r.width(), ContentWidth());
        if (growsLeft) {
            r.setLeft(r.right() + 1 - width);
        } else {
            r.setWidth(width);
        }
        SetGeometry(w_, r);
    }
    // The width at which the content shows whole.
    virtual int ContentWidth() const { return w_->sizeHint().width(); }
    // Away from actual size, narrows the widget's font a pixel at a time until need() is no
    // more than room: a small font is relatively wider than the designed one, and what fits
    // at actual size must fit at every zoom. At actual size the designed font stays.
    template <class Need>
    void NarrowFont(int room, Need need) {
        if (zoom_.Percent() == 100 || w_->font().pixelSize() <= 0) return;
        for (int pixels = w_->font().pixelSize() - 1; pixels > 0 && need() > room; --pixels) {
            QFont font = w_->font();
            font.setPixelSize(pixels);
            w_->setFont(font);
        }
    }
    // A caption or the items changed: the font at the zoom again, then the size.
    void Refit() {
        ApplyFont(c_, w_, zoom_);
        ApplyGeometry();
    }

    C& c_;
    W* w_;
    Zoom zoom_;
    int actualWidth_ = c_.Width;  // designed pixels: the width at actual size
};

class LabelBinding final : public Binding<Label, QLabel> {
public:
    LabelBinding(Label& c, QWidget* parent) : Binding(c, new QLabel(parent)) {
        w_->setTextFormat(Qt::PlainText);
        w_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

private:
    void ApplyGeometry() override { ApplySizedToHint(false); }
    void SyncOwn() override {
        const QString caption = Translated(c_.Caption);
        if (w_->text() != caption) {
            w_->setText(caption);
            Refit();
        }
        if (c_.FontColor.role == Color::Role::Default) {
            // Dropping our own palette lets the label follow the application's text colour.
            if (w_->testAttribute(Qt::WA_SetPalette)) w_->setPalette(QPalette());
        } else {
            const QColor want = ToQColor(c_.FontColor, w_->palette(), QPalette::WindowText);
            if (!w_->testAttribute(Qt::WA_SetPalette) ||
                w_->palette().color(QPalette::WindowText) != want) {
                QPalette p = w_->palette();
                p.setColor(QPalette::WindowText, want);
                w_->setPalette(p);
            }
        }
    }
};

// What a read-out awaiting a calculation says when the pointer rests on it, and to screen
// readers.
constexpr const char* kAwaitingTip = QT_TRANSLATE_NOOP("Kinetra", "Out of date: press Calculate");

class EditBinding final : public Binding<Edit, QLineEdit> {
public:
    EditBinding(Edit& c, QWidget* parent) : Binding(c, new QLineEdit(parent)), fit_(w_) {
        // Layout properties, fixed once the window is built; setAlignment repaints even when
        // nothing changes.
        w_->setReadOnly(c_.ReadOnly);
        w_->setAlignment((c_.RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }

private:
    // Qt keeps a fixed margin of 2 pixels beside the text inside the frame; the text margins
    // make it 2 designed pixels, so the room for the text is the designed room times the zoom.
    void ZoomOwn() override {
        const int margin = zoom_.Length(kLineEditMargin) - kLineEditMargin;
        if (w_->textMargins().left() != margin) w_->setTextMargins(margin, 0, margin, 0);
    }
    // The designed place is where a text that fits stands; away from actual size the font
    // narrows a little first where a value is wider in it, and a longer text takes more room.
    void ApplyGeometry() override {
        fit_.Design(Designed(), w_->font(), zoom_.Factor(), c_.Stale);
    }
    void SyncOwn() override {
        const QString text = ToQString(c_.Text);
        if (w_->text() != text) w_->setText(text);
        ShowStale();
        fit_.Update(c_.Stale);
    }

    static constexpr int kLineEditMargin = 2;  // pixels, Qt's own beside the text

    QString ToolTip() const override {
        return c_.Stale ? QCoreApplication::translate("Kinetra", kAwaitingTip)
                        : Binding::ToolTip();
    }

    // Greyed as the desktop greys a hint, and in italics (the read-out's font, fit_ gives it),
    // so that colour is not the only sign.
    void ShowStale() {
        if (!c_.Stale) {
            if (w_->testAttribute(Qt::WA_SetPalette)) w_->setPalette(QPalette());
            return;
        }
        const QColor grey = QApplication::palette().color(QPalette::PlaceholderText);
        if (!w_->testAttribute(Qt::WA_SetPalette) || w_->palette().color(QPalette::Text) != grey) {
            QPalette p = w_->palette();
            p.setColor(QPalette::Text, grey);
            w_->setPalette(p);
        }
    }

    ReadoutFit fit_;  // a read-out shows every digit
};

class MemoBinding final : public Binding<Memo, QPlainTextEdit> {
public:
    MemoBinding(Memo& c, QWidget* parent) : Binding(c, new QPlainTextEdit(parent)) {
        // Tab leaves a focused memo, as it does every other control the Tab key skips.
        w_->setTabChangesFocus(true);
        // Layout properties, fixed once the window is built; a scroll-bar policy set again
        // lays the memo out again.
        w_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w_->setReadOnly(c_.ReadOnly);
        w_->setLineWrapMode(c_.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        w_->setVerticalScrollBarPolicy(c_.Scroll == Memo::ScrollBars::AutoVertical
                                           ? Qt::ScrollBarAsNeeded
                                           : Qt::ScrollBarAlwaysOff);
    }

    void Forget() override { shown_.reset(); }

private:
    void SyncOwn() override {
        KeepReadable(*w_, c_.Background, QPalette::Base, QPalette::Text);
        // Rewriting the same text would scroll back to the top; the help text's reader
        // keeps his place. Each line is translated on its own, a paragraph at a time.
        std::string text = c_.Text();
        if (text != shown_) {
            w_->setPlainText(Translated(text));
            shown_ = std::move(text);
        }
    }

    std::optional<std::string> shown_;  // the text last given to the widget
};

class ButtonBinding final : public Binding<Button, QPushButton> {
public:
    ButtonBinding(Button& c, QWidget* parent, Dispatcher& d)
        : Binding(c, new QPushButton(parent)) {
        // Return and Enter press the focused button, as Space does; outside dialogs Qt
        // leaves them to the window unless the button is an auto-default one.
        w_->setAutoDefault(true);
        Button* button = &c_;
        QObject::connect(w_, &QPushButton::clicked, w_,
                         [button, w = w_, &d] { d.Dispatch([button] { button->Click(); }, w); });
    }

private:
    void SyncOwn() override {
        const QString caption = Translated(c_.Caption);
        if (w_->text() != caption) w_->setText(caption);
    }
};

class RadioBinding final : public Binding<RadioButton, QRadioButton> {
public:
    RadioBinding(RadioButton& c, QWidget* parent, Dispatcher& d)
        : Binding(c, new QRadioButton(parent)) {
        // The logic owns the group's rule. Qt's own exclusivity would refuse to uncheck the
        // checked button and would let the Tab key skip the unchecked ones.
        w_->setAutoExclusive(false);
        RadioButton* radio = &c_;
        QRadioButton* w = w_;
        // A click on the checked button unchecks the widget only; the update that follows
        // checks it again. Only a newly checked one is news for the logic.
        QObject::connect(w_, &QRadioButton::clicked, w_, [radio, w, &d] {
            d.Dispatch([radio, w] {
                if (w->isChecked()) radio->SetChecked(true);
            }, w);
        });
    }

private:
    void ApplyGeometry() override { ApplySizedToHint(false); }
    void SyncOwn() override {
        const QString caption = Translated(c_.Caption);
        if (w_->text() != caption) {
            w_->setText(caption);
            Refit();
        }
        if (w_->isChecked() != c_.Checked()) w_->setChecked(c_.Checked());
    }
};

class SliderBinding final : public Binding<TrackBar, QSlider> {
public:
    SliderBinding(TrackBar& c, QWidget* parent, Dispatcher& d)
        : Binding(c, new QSlider(Qt::Horizontal, parent)) {
        w_->setTickPosition(QSlider::TicksBelow);
        w_->setTickInterval(1);
        TrackBar* bar = &c_;
        QSlider* w = w_;
        // Drags, clicks on the track, the keys and the wheel all end here, one new position
        // at a time; the widget is read, not the signal's argument.
        QObject::connect(w_, &QSlider::valueChanged, w_, [bar, w, &d] {
            if (!d.Dispatch([bar, w] { bar->SetPosition(w->value()); }, w)) EndPress(w);
        });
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
        PickList* list = &c_;
        QComboBox* w = w_;
        QObject::connect(w_, &QComboBox::activated, w_, [list, w, &d] {
            d.Dispatch([list, w] { list->UserPick(w->currentIndex()); }, w);
        });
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

    void Forget() override { shown_.reset(); }

    ItemHeightDelegate* delegate_ = nullptr;  // owned by the widget
    std::optional<std::vector<std::string>> shown_;  // the items last given to the widget
};

}  // namespace

std::unique_ptr<ControlBinding> BindControl(Control& control, QWidget* parent,
                                            Dispatcher& dispatcher) {
    std::unique_ptr<ControlBinding> b;
    switch (control.Kind()) {
    case ControlKind::Label:
        b = std::make_unique<LabelBinding>(static_cast<Label&>(control), parent);
        break;
    case ControlKind::Edit:
        b = std::make_unique<EditBinding>(static_cast<Edit&>(control), parent);
        break;
    case ControlKind::Memo:
        b = std::make_unique<MemoBinding>(static_cast<Memo&>(control), parent);
        break;
    case ControlKind::Button:
        b = std::make_unique<ButtonBinding>(static_cast<Button&>(control), parent, dispatcher);
        break;
    case ControlKind::RadioButton:
        b = std::make_unique<RadioBinding>(static_cast<RadioButton&>(control), parent,
                                           dispatcher);
        break;
    case ControlKind::TrackBar:
        b = std::make_unique<SliderBinding>(static_cast<TrackBar&>(control), parent,
                                            dispatcher);
        break;
    case ControlKind::PickList:
        b = std::make_unique<PickListBinding>(static_cast<PickList&>(control), parent,
                                              dispatcher);
        break;
    case ControlKind::Shape:
    case ControlKind::Image:
        return nullptr;
    }
    b->ApplyZoom(Zoom());
    b->Sync();
    return b;
}

bool SyncBindings(const Bindings& bindings, const Form& form, unsigned& allChangedSeen) {
    const bool all = form.AllChangedCount() != allChangedSeen;
    allChangedSeen = form.AllChangedCount();
    for (const auto& b : bindings) {
        // Has to precede Sync: a memo's unchanged text, for instance, is written again only once
        // its remembered copy is gone.
        if (all) b->Forget();
        b->Sync();
    }
    return all;
}

void ApplyTabOrder(const Bindings& bindings) {
    std::vector<const ControlBinding*> chain;
    for (const auto& b : bindings) {
        if (b->Model().TabOrder >= 0) chain.push_back(b.get());
    }
    // Controls with equal TabOrder keep their order in bindings: orders 2, 0, -1, 0 chain the
    // second, fourth, then first.
    std::stable_sort(chain.begin(), chain.end(), [](const auto* a, const auto* b) {
        return a->Model().TabOrder < b->Model().TabOrder;
    });
    // Linked front to back, as each call puts the second widget right after the first; fewer than
    // two widgets need no call.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1]->Widget(), chain[i]->Widget());
    }
}

}  // namespace kinetra
