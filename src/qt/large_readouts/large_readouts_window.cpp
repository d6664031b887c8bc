// Building the large read-outs' window and keeping it in step with the main window.
#include "large_readouts_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <string>
#include <vector>

#include "bindings.h"
#include "closing.h"
#include "focus_frame.h"
#include "gases.h"
#include "large_value.h"
#include "readable_colours.h"
#include "readout_text.h"
#include "translation.h"
#include "zoom_style.h"

namespace kinetra {

namespace {

constexpr double kTextContrast = 4.5;  // the least that text needs against its background
constexpr int kMargin = 12;            // designed pixels round the rows
constexpr int kGap = 8;                // designed pixels between a row's parts and the rows
constexpr int kBoxLine = 3;            // designed pixels of the out-of-range box's line

constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                   Qt::WindowCloseButtonHint;

// What a value beyond its slider says when the pointer rests on it, and to screen readers.
constexpr const char* kOutOfRange =
    QT_TRANSLATE_NOOP("Kinetra", "Out of range: the slider stands at its end");

QString Text(const char* text) { return QCoreApplication::translate(kTextContext, text); }

// The widest value a row is sized for: three figures before the separator and the read-out's
// decimals after it, so that the digits keep their size over the sliders' values.
QString Reference(const ShownQuantity& q, const std::string& separator) {
    return QStringLiteral("888") + ToQString(separator) + QString(q.decimals, QLatin1Char('8'));
}

// The main read-out's name with "lr" for its "ed": lrVolume, and its parts lrVolumeUnit …
QString ObjectName(const TfGases& gases, const ShownQuantity& q, const char* part) {
    const std::string& edit = (gases.*q.edit).Name;
    return QStringLiteral("lr") + ToQString(edit.substr(2)) + QString::fromLatin1(part);
}

}  // namespace

LargeReadoutsView::LargeReadoutsView(TfLargeReadouts& form, const TfGases& gases,
                                     Dispatcher& dispatcher)
    : QWidget(nullptr, kFrame), form_(form), gases_(gases),
      zoom_(ZoomStyle::ApplicationZoom()) {
    CloseThroughLogic(*this, form_, dispatcher, true);
    setObjectName(ToQString(form.Name));
    setWindowTitle(Translated(form.Caption));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ShownQuantity& q = QuantityOf(kLargeReadouts[i]);
        Row& r = rows_[i];
        // The value and its unit stand in a box of their own, framed while the value lies
        // beyond its slider.
        r.box = new QFrame(this);
        r.box->setObjectName(ObjectName(gases, q, "Box"));
        r.name = new QLabel(Text(q.name), this);
        r.name->setObjectName(ObjectName(gases, q, "Name"));
        r.value = new LargeValue(glyphs_, r.box);
        r.value->setObjectName(ObjectName(gases, q, ""));
        // Named as the main read-out, with its unit in words: screen readers read the value.
        r.value->setAccessibleName(Text(q.accessibleName));
        ExposeReadoutText(*r.value);  // and read whole, as the main read-outs are
        r.name->setBuddy(r.value);
        r.unit = new QLabel(QString::fromUtf8(q.unit), r.box);
        r.unit->setObjectName(ObjectName(gases, q, "Unit"));
        r.unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        r.shown.quantity = &q;
    }
    new FocusFrame(this);  // round the value that has the focus
    move(form.Left, form.Top);
    resize(form.ClientWidth, form.ClientHeight);
    Sync();
}

void LargeReadoutsView::Sync() {
    const auto values = LargeReadoutsOf(gases_);
    bool refit = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& r = rows_[i];
        const LargeReadout& v = values[i];
        if (v == r.shown && !r.value->text().isEmpty()) continue;
        const bool marks = v.awaiting != r.shown.awaiting || v.outOfRange != r.shown.outOfRange ||
                           v.awaitingHint != r.shown.awaitingHint || r.value->text().isEmpty();
        r.shown = v;
        const QString text = ToQString(v.text);
        if (r.value->text() != text) r.value->setText(text);
        if (marks) ShowMarks(r);
        refit = refit || TooWide(r) || sizedByValue_;
    }
    if (refit) LayOut();
    presence_.Sync(*this, form_.Visible, form_.ShowCount);
}

void LargeReadoutsView::Observe() { form_.InFront = IsInFront(*this); }

void LargeReadoutsView::ApplyZoom(const Zoom& zoom) {
    zoom_ = zoom;
    LayOut();
}

void LargeReadoutsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void LargeReadoutsView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The marks' colours are made readable on the desktop's palette, which has changed.
    if (event->type() == QEvent::PaletteChange) {
        for (Row& r : rows_) ShowMarks(r);
    }
}

bool LargeReadoutsView::TooWide(const Row& r) const {
    return r.value->TextWidth() > layout_.valueRoom;
}

void LargeReadoutsView::LayOut() {
    QLineEdit* any = rows_.front().value;
    const int frame = any->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, any);
    // Qt keeps 2 pixels beside the text and 1 above and below it inside the frame.
    const EditChrome chrome{2 * frame + 4, 2 * frame + 2};
    std::vector<LargeRowTexts> texts;
    for (const Row& r : rows_) {
        texts.push_back({r.name->text(), r.value->text(),
                         Reference(*r.shown.quantity, gases_.DecimalSeparator), r.unit->text()});
    }
    const QFont base = QApplication::font();
    const int margin = zoom_.Length(kMargin), gap = zoom_.Length(kGap);
    const int line = zoom_.Length(kBoxLine);
    setMinimumSize(LargeLayout::Least(texts, base, chrome, gap, line, margin));
    layout_ = LargeLayout::Fit(texts, rect().adjusted(margin, margin, -margin, -margin), base,
                               chrome, gap, line);
    sizedByValue_ = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& r = rows_[i];
        const LargeRowPlace& p = layout_.rows[i];
        sizedByValue_ = sizedByValue_ || LargeLayout::TextWidth(layout_.digits, texts[i].value) >
                                             LargeLayout::TextWidth(layout_.digits, texts[i].reference);
        r.name->setFont(layout_.names);
        r.unit->setFont(layout_.digits);
        r.box->setLineWidth(line);
        r.name->setGeometry(p.name);
        // The box's parts in its own coordinates.
        r.value->setGeometry(p.value.translated(-p.box.topLeft()));
        r.unit->setGeometry(p.unit.translated(-p.box.topLeft()));
        r.box->setGeometry(p.box);
        ShowMarks(r);
    }
}

void LargeReadoutsView::ShowMarks(Row& r) {
    const LargeReadout& v = r.shown;
    QFont font = layout_.digits;
    // In italics while it awaits, as the main read-out: colour is not the only sign.
    font.setItalic(v.awaiting);
    if (r.value->font() != font) r.value->setFont(font);

    const QPalette app = QApplication::palette();
    const QColor base = app.color(QPalette::Base);
    QColor text = app.color(QPalette::Text);
    // The desktop's hint colour may be half transparent: it is measured as it shows on base.
    if (v.awaiting) {
        text = ReadableOn(Over(app.color(QPalette::PlaceholderText), base), base, kTextContrast);
    }
    if (v.outOfRange) text = ReadableOn(QColor(255, 0, 0), base, kTextContrast);
    QPalette own = r.value->palette();
    if (own.color(QPalette::Text) != text) {
        own.setColor(QPalette::Text, text);
        r.value->setPalette(own);
    }
    // Framed as a red label is, in the red made readable on the window.
    const QColor line = ReadableOn(QColor(255, 0, 0), app.color(QPalette::Window), kTextContrast);
    QPalette boxPalette = r.box->palette();
    if (boxPalette.color(QPalette::WindowText) != line) {
        boxPalette.setColor(QPalette::WindowText, line);
        r.box->setPalette(boxPalette);
    }
    // The unit stands in the box but keeps the window's text colour, not the box's line.
    QPalette unitPalette = r.unit->palette();
    if (unitPalette.color(QPalette::WindowText) != app.color(QPalette::WindowText)) {
        unitPalette.setColor(QPalette::WindowText, app.color(QPalette::WindowText));
        r.unit->setPalette(unitPalette);
    }
    const QFrame::Shape shape = v.outOfRange ? QFrame::Box : QFrame::NoFrame;
    if (r.box->frameShape() != shape) r.box->setFrameShape(shape);

    QStringList words;
    if (v.awaiting) words << Text(v.awaitingHint);
    if (v.outOfRange) words << Text(kOutOfRange);
    const QString note = words.join(QLatin1Char('\n'));
    if (r.value->toolTip() != note) {
        r.value->setToolTip(note);
        r.value->setAccessibleDescription(note);
    }
}

}  // namespace kinetra
