// The About notice's widgets, its painted close box and the click that hides it.
#include "about_notice.h"

#include <algorithm>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "accessible_text.h"
#include "form.h"
#include "narrow_font.h"
#include "outline.h"
#include "readable_colours.h"
#include "translation.h"

namespace kinetra {

namespace {

constexpr int kMargin = 8;    // designed pixels around the contents
constexpr int kCloseBox = 14;  // designed pixels, the square with the cross

}  // namespace

QString AboutNotice::DisplayText(const std::string& text) { return Translated(text); }

AboutNotice::AboutNotice(PopupNotifier& notifier, Dispatcher& dispatcher, const Zoom& zoom)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      notifier_(notifier), dispatcher_(dispatcher) {
    setObjectName(QString::fromStdString(notifier.Name));
    setAutoFillBackground(true);

    // The labels let mouse presses through to the notice, so a click anywhere hides it.
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("title"));
    title_->setTextFormat(Qt::PlainText);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("text"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    NameWidgets(*this);
    Sync();
    // Laid out once the title shows its caption, which a bold face may make a pixel taller.
    ApplyZoom(zoom);
}

void AboutNotice::ApplyZoom(const Zoom& zoom) {
    zoom_ = zoom.WithOrigin({});
    const int width = zoom_.Length(kWidth), height = zoom_.Length(kHeight);
    const int margin = zoom_.Length(kMargin);
    setFixedSize(width, height);
    // Each text starts from the notice's own font again.
    QFont inherited = font();
    inherited.setResolveMask(0);
    QFont bold = inherited;
    bold.setBold(true);
    const int titleWidth = width - 2 * margin - zoom_.Length(kMargin + kCloseBox);
    NarrowFont(*title_, bold, titleWidth, zoom_.Factor(),
               [this] { return title_->sizeHint().width(); });
    // A bold caption can stand a pixel taller than a line of its font.
    const int titleHeight = std::max(title_->fontMetrics().height(), title_->sizeHint().height());
    title_->setGeometry(margin, margin, titleWidth, titleHeight);
    // A text too long for the box takes a smaller size; below the floor it is cut off at the
    // bottom, never scrolled.
    const int textTop = margin + titleHeight + zoom_.Length(kMargin / 2);
    text_->setGeometry(margin, textTop, width - 2 * margin, height - textTop - margin);
    NarrowFont(
        *text_, inherited, text_->height(), zoom_.Factor(),
        [this] { return text_->heightForWidth(text_->width()); }, Narrowing::SizeOnly);
    update();
}

void AboutNotice::Sync() {
    KeepReadable(*this, notifier_.Background, QPalette::Window, QPalette::WindowText);
    const QString title = Translated(notifier_.Title);
    const QString text = DisplayText(notifier_.Text);
    if (title_->text() != title || text_->text() != text) {
        title_->setText(title);
        text_->setText(text);
        // Screen readers read a window's description with its name as it opens.
        setAccessibleDescription(text);
        // Once laid out, the texts fit their places anew.
        if (text_->testAttribute(Qt::WA_Resized)) ApplyZoom(zoom_);
    }
    // Nothing moves the notice: it shows at the screen's top-left corner each time.
    presence_.Sync(*this, notifier_.Visible, notifier_.ShowCount,
                   [](QWidget& notice) { notice.move(0, 0); });
}

QRect AboutNotice::CloseBox() const {
    return zoom_.Rect(kWidth - kMargin - kCloseBox, kMargin, kCloseBox, kCloseBox);
}

void AboutNotice::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Click();
}

void AboutNotice::closeEvent(QCloseEvent* event) {
    event->ignore();
    Click();
}

void AboutNotice::keyPressEvent(QKeyEvent* event) {
    if (TakeCancelKey(*event)) {
        Click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void AboutNotice::Click() {
    PopupNotifier& notifier = notifier_;
    dispatcher_.Dispatch([&notifier] { notifier.Click(); });
}

void AboutNotice::paintEvent(QPaintEvent*) {
    // In the text's colour, which is chosen to read on the notice's own background.
    const QColor ink = palette().color(QPalette::WindowText);
    QPainter p(this);
    const int line = zoom_.FontPixels(1);
    PaintOutline(p, rect(), line, ink);
    const QRect box = CloseBox();
    PaintOutline(p, box, line, ink);
    // The cross is drawn smooth, with a pen and an inset that grow with the zoom.
    const double factor = zoom_.Factor();
    p.setPen(QPen(ink, 1.5 * factor));
    p.setRenderHint(QPainter::Antialiasing);
    const double inset = 3.5 * factor;
    const QRectF cross = QRectF(box).adjusted(inset, inset, -inset, -inset);
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.topRight(), cross.bottomLeft());
}

}  // namespace kinetra
