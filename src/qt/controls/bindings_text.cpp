// The widgets of the controls that show text: a label's caption and colour, a read-out's
// value kept whole, a memo's lines.
#include "bindings_text.h"

#include <optional>
#include <string>
#include <utility>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "binding.h"
#include "readable_colours.h"
#include "readout_fit.h"
#include "translation.h"

namespace kinetra {

namespace {

constexpr double kTextContrast = 4.5;  // the least that text needs against its background

class LabelBinding final : public Binding<Label, QLabel> {
    static constexpr Qt::Alignment kAlignment = Qt::AlignLeft | Qt::AlignTop;
    static constexpr int kHintRoom = 2000;  // pixels: the room QLabel lays a caption out in

public:
    LabelBinding(Label& c, QWidget* parent) : Binding(c, new QLabel(parent)) {
        w_->setTextFormat(Qt::PlainText);
        w_->setAlignment(kAlignment);
    }

private:
    // Without a caption (until the first update gives it one) the designed place is all that
    // the label needs.
    void ApplyGeometry() override {
        if (w_->text().isEmpty()) {
            WidgetBinding::ApplyGeometry();
        } else {
            ApplySizedToHint(false);
        }
    }
    // The width of the caption's one line, as the label's size hint has it: a plain caption
    // without frame, margin or indent. The size hint lays the text out three times (for its
    // minimum size too); a zoomed start measures each caption in two or three fonts.
    int ContentWidth() const override {
        return w_->fontMetrics().boundingRect(0, 0, kHintRoom, kHintRoom, kAlignment, w_->text())
            .width();
    }
    void SyncOwn() override {
        if (ShowText(Translated(c_.Caption))) Refit();
        // Without a colour of its own the label follows the application's text colour. A colour
        // of its own (red for a value beyond its slider) is darkened or lightened until it
        // reads on the desktop's window, and the label is framed too, so that colour is not
        // the only sign.
        std::optional<QColor> colour;
        const bool marked = c_.FontColor.role == Color::Role::Rgb;
        if (c_.FontColor.role != Color::Role::Default) {
            colour = ToQColor(c_.FontColor, w_->palette(), QPalette::WindowText);
        }
        if (marked) {
            colour = ReadableOn(*colour, QApplication::palette().color(QPalette::Window),
                                kTextContrast);
        }
        ShowColour(*w_, QPalette::WindowText, colour);
        const QFrame::Shape shape = marked ? QFrame::Box : QFrame::NoFrame;
        if (w_->frameShape() != shape) {
            w_->setFrameShape(shape);
            Refit();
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
        ShowText(ToQString(c_.Text));
        // Greyed as the desktop greys a hint, and in italics (the read-out's font, fit_ gives
        // it), so that colour is not the only sign. The desktop's hint colour is often half
        // transparent text, 4:1 on white: it is darkened or lightened to the 4.5:1 that a
        // text needs.
        std::optional<QColor> colour;
        if (c_.Stale) {
            const QPalette desktop = QApplication::palette();
            const QColor base = desktop.color(QPalette::Base);
            colour = ReadableOn(Over(desktop.color(QPalette::PlaceholderText), base), base,
                                kTextContrast);
        }
        ShowColour(*w_, QPalette::Text, colour);
        fit_.Update(c_.Stale);
    }

    static constexpr int kLineEditMargin = 2;  // pixels, Qt's own beside the text
    static constexpr double kTextContrast = 4.5;  // the least for a text

    QString ToolTip() const override {
        if (!c_.Stale) return Binding::ToolTip();
        return QCoreApplication::translate("Kinetra", c_.AwaitingHint ? c_.AwaitingHint
                                                                      : kAwaitingTip);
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
        // A caret that the keys move, also in a read-only text: screen readers read from it
        // line by line, and it scrolls the text as it goes.
        if (c_.ReadOnly) {
            w_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        }
        w_->setLineWrapMode(c_.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        w_->setVerticalScrollBarPolicy(c_.Scroll == Memo::ScrollBars::AutoVertical
                                           ? Qt::ScrollBarAsNeeded
                                           : Qt::ScrollBarAlwaysOff);
    }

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

}  // namespace

std::unique_ptr<ControlBinding> BindLabel(Label& label, QWidget* parent) {
    return std::make_unique<LabelBinding>(label, parent);
}

std::unique_ptr<ControlBinding> BindEdit(Edit& edit, QWidget* parent) {
    return std::make_unique<EditBinding>(edit, parent);
}

std::unique_ptr<ControlBinding> BindMemo(Memo& memo, QWidget* parent) {
    return std::make_unique<MemoBinding>(memo, parent);
}

}  // namespace kinetra
