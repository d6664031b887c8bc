// Fitting a read-out's text: the designed look where it fits, else wider, then narrower
// letters, and a visible mark where even that is not enough.
#include "readout_fit.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>

#include "readout_glyphs.h"

namespace kinetra {

namespace {

// QLineEdit keeps this many pixels between its contents' edges and the text on either side.
constexpr int kTextMargin = 2;
constexpr int kCursorWidth = 1;  // pixels
constexpr int kLastPrintable = '~';  // the last printable ASCII character

int TextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

// Three dots in the edit's text colour: the sign that digits are left out before the shown ones.
QIcon CutMarkIcon(const QLineEdit& edit) {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(edit.palette().color(QPalette::Text));
    for (int x : {1, 5, 9}) p.drawEllipse(QRectF(x, 8, 2.4, 2.4));
    return QIcon(pixmap);
}

}  // namespace

void ReadoutFit::Design(const QRect& designed, const QFont& font, double scale, bool italic) {
    // The floor and the gap scale with the window, so that every zoom is the same picture;
    // rounded down, so that a smaller zoom never has less room than actual size scaled.
    scale_ = scale;
    minPixelSize_ = std::max(1, static_cast<int>(std::floor(kMinPixelSize * scale)));
    gap_ = static_cast<int>(std::floor(kGap * scale));
    designed_ = designed;
    designedFont_ = font;
    designedFont_.setStretch(QFont::AnyStretch);
    designedFont_.setItalic(false);
    advances_.clear();  // the font, the style's frame or both have changed
    for (FontSteps& steps : steps_) steps = FontSteps();
    fontsMade_ = false;
    fittedItalic_ = italic;
    fitted_ = edit_->text();
    Choose(fitted_, italic);
    Show(geometry_, font_, cut_);
}

int ReadoutFit::TextRoom(const QLineEdit& edit, int width) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = QRect(0, 0, width, edit.height());
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    contents = contents.marginsRemoved(edit.textMargins());
    return contents.width() - 2 * kTextMargin;
}

bool ReadoutFit::Fits(const QFont& font, int width) const {
    // The text cursor stands after the last character, and the edit scrolls to keep it in.
    return TextWidth(font, edit_->text()) + kCursorWidth <= TextRoom(*edit_, width);
}

int ReadoutFit::FreeLeft() const {
    const QWidget* parent = edit_->parentWidget();
    int left = 0;
    if (!parent) return designed_.left();
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w == edit_ || w->isHidden() || w->isWindow()) continue;
        const QRect g = w->geometry();
        // A widget under the whole edit is a background (the painted area), not a neighbour.
        if (g.contains(designed_)) continue;
        if (g.bottom() < designed_.top() || g.top() > designed_.bottom()) continue;
        if (g.right() < designed_.left()) left = std::max(left, g.right() + 1);
    }
    return std::min(designed_.left(), left + gap_);
}

void ReadoutFit::Update(bool italic) {
    if (designed_.isEmpty()) return;
    const QString text = edit_->text();
    if (text != fitted_ || italic != fittedItalic_) {
        fitted_ = text;
        fittedItalic_ = italic;
        Choose(text, italic);
    }
    Show(geometry_, font_, cut_);
}

bool ReadoutFit::SurelyFitsDesigned(const QString& text) {
    if (advances_.empty()) {
        const QFontMetricsF metrics(designedFont_);
        // The printable ASCII characters: asking for a control character (DEL) has the
        // toolkit look for its glyph through every installed face.
        advances_.resize(kLastPrintable + 1);
        for (int c = ' '; c <= kLastPrintable; ++c) {
            advances_[c] = metrics.horizontalAdvance(QChar(c));
        }
        designedRoom_ = TextRoom(*edit_, designed_.width());
    }
    // The glyphs' own advances; pairs of them may kern, by less than the allowance.
    constexpr double kKerningAllowance = 1.5;  // pixels
    double width = kKerningAllowance + kCursorWidth;
    for (const QChar c : text) {
        if (c.unicode() < ' ' || c.unicode() > kLastPrintable) return false;
        width += advances_[c.unicode()];
    }
    return width <= designedRoom_;
}

void ReadoutFit::Choose(const QString& text, bool italic) {
    geometry_ = designed_;
    font_ = designedFont_;
    font_.setItalic(italic);  // slanted letters keep their upright widths
    cut_ = false;
    // Nearly every text is short enough to need no measuring as a whole.
    if (SurelyFitsDesigned(text) || Fits(font_, geometry_.width())) return;
    if (!fontsMade_) MakeFonts(text);

    const FontSteps& steps = Steps(italic);
    for (const QFont& font : steps.smaller) {
        font_ = font;
        if (Fits(font_, geometry_.width())) return;
    }

    // Wider: just as wide as the text needs, in the designed font, where the space allows.
    font_ = steps.wide;
    const int frame = designed_.width() - designedRoom_;
    const int needed = TextWidth(font_, text) + kCursorWidth + frame;
    geometry_.setLeft(std::max(FreeLeft(), designed_.right() + 1 - needed));
    if (Fits(font_, geometry_.width())) return;

    for (const QFont& font : steps.narrower) {
        font_ = font;
        if (Fits(font_, geometry_.width())) return;
    }
    cut_ = true;
}

const ReadoutFit::FontSteps& ReadoutFit::Steps(bool italic) {
    FontSteps& steps = steps_[italic ? 1 : 0];
    if (!steps.narrower.empty()) return steps;
    QFont font = designedFont_;
    font.setItalic(italic);  // slanted letters keep their upright widths
    // Away from actual size a small font is relatively wider than the designed one: a text
    // that fits at actual size keeps the same picture with its font a little smaller.
    const int designedSize = designedFont_.pixelSize() > 0 ? designedFont_.pixelSize() : 15;
    if (scale_ != 1.0) {
        for (int size = designedSize - 1; size >= designedSize * 4 / 5; --size) {
            font.setPixelSize(size);
            steps.smaller.push_back(font);
        }
        font.setPixelSize(designedSize);
    }
    steps.wide = font;
    // Narrower letters, then smaller ones, in a few steps, so that few fonts are ever made.
    for (int stretch = 90; stretch >= kMinStretch; stretch -= 10) {
        font.setStretch(stretch);
        steps.narrower.push_back(font);
    }
    for (int size = designedSize - 1; size >= minPixelSize_; --size) {
        font.setPixelSize(size);
        steps.narrower.push_back(font);
    }
    return steps;
}

void ReadoutFit::MakeFonts(const QString& text) {
    fontsMade_ = true;
    std::vector<QFont> fonts;
    for (bool italic : {false, true}) {
        const FontSteps& steps = Steps(italic);
        fonts.insert(fonts.end(), steps.smaller.begin(), steps.smaller.end());
        fonts.push_back(steps.wide);
        fonts.insert(fonts.end(), steps.narrower.begin(), steps.narrower.end());
    }
    // What a value is written with: digits, a sign, the exponent's mark and the decimal
    // separator of the language shown, which the present text holds when it has one.
    QString characters = QStringLiteral("0123456789-E");
    for (const QChar c : text) {
        if (!characters.contains(c)) characters += c;
    }
    MakeGlyphs(fonts, characters, edit_->devicePixelRatioF());
}

void ReadoutFit::Show(const QRect& geometry, const QFont& font, bool cut) {
    if (edit_->geometry() != geometry) edit_->setGeometry(geometry);
    if (edit_->font() != font) edit_->setFont(font);
    if (cut && !cutMark_) {
        cutMark_ = edit_->addAction(CutMarkIcon(*edit_), QLineEdit::LeadingPosition);
        cutMark_->setText(QCoreApplication::translate("Kinetra", "Digits left out"));
    }
    if (cutMark_) cutMark_->setVisible(cut);
    if (!cut) {
        if (!edit_->accessibleDescription().isEmpty()) edit_->setAccessibleDescription(QString());
        return;
    }
    // The control's own tip, given by the last update, stays above the whole value; a tip
    // that already ends in the value was given here before.
    QString own = edit_->toolTip();
    if (own == edit_->text()) own.clear();
    if (own.endsWith(u'\n' + edit_->text())) own.chop(edit_->text().size() + 1);
    if (!own.isEmpty()) own += u'\n';
    const QString tip = own + edit_->text();
    if (edit_->toolTip() != tip) edit_->setToolTip(tip);
    const QString description =
        own + QCoreApplication::translate("Kinetra", "Shortened; the full value is %1")
                  .arg(edit_->text());
    if (edit_->accessibleDescription() != description) edit_->setAccessibleDescription(description);
}

}  // namespace kinetra
