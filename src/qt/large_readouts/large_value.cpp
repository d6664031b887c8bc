// Painting a large read-out from the pictures of its characters.
#include "large_value.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <cmath>

#include "glyph_cache.h"

namespace kinetra {

LargeValue::LargeValue(GlyphCache& glyphs, QWidget* parent) : QLineEdit(parent), glyphs_(glyphs) {
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The whole of it is painted below: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int LargeValue::TextWidth() const { return int(std::ceil(glyphs_.Width(font(), text()))); }

void LargeValue::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& colours = palette();
    const QRect all = rect();
    p.fillRect(all, colours.color(QPalette::Base));
    // A straight line in the style's outline colour for edits, as four thin fills: the style's
    // rounded frame, antialiased at this size, would cost as much as the digits.
    const QColor line = colours.color(QPalette::Window).darker(140);
    p.fillRect(QRect(all.left(), all.top(), all.width(), 1), line);
    p.fillRect(QRect(all.left(), all.bottom(), all.width(), 1), line);
    p.fillRect(QRect(all.left(), all.top(), 1, all.height()), line);
    p.fillRect(QRect(all.right(), all.top(), 1, all.height()), line);
    // The text where QLineEdit puts it: inside the frame, 2 pixels from the sides, centred
    // between the frame's top and bottom.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QRect room = all.adjusted(frame + 2, frame + 1, -frame - 2, -frame - 1);
    const QFontMetrics metrics = fontMetrics();
    const int baseline = room.top() + (room.height() - metrics.height() + 1) / 2 + metrics.ascent();
    glyphs_.DrawRightAligned(p, font(), colours.color(QPalette::Text),
                             colours.color(QPalette::Base), room.right() + 1, baseline, text());
}

}  // namespace kinetra
