// Laying out and painting the diagram's legend line.
#include "diagram_legend.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "present_point.h"
#include "recorded_points.h"

namespace kinetra {

namespace {

// At actual size; each is scaled with the zoom.
constexpr qreal kPadding = 4;   // pixels above and below the text
constexpr qreal kSign = 14;     // pixels across an entry's sign
constexpr qreal kGap = 6;       // between a sign and its text
constexpr qreal kBetween = 18;  // between one entry and the next

}  // namespace

DiagramLegend::DiagramLegend(const QFont& font, const QColor& textColour)
    : font_(font), textColour_(textColour) {}

// Follows the font and the scale, so the height changes with SetZoom, and whoever placed the
// legend by it has to place it again.
qreal DiagramLegend::LineHeight() const {
    return QFontMetricsF(font_).height() + 2 * kPadding * scale_;
}

// The 1 is the line of entries, there even when lines_ is empty.
qreal DiagramLegend::Height() const {
    return LineHeight() * static_cast<qreal>(1 + lines_.size());
}

// Returns the area to repaint, empty when nothing changed. It takes the larger of the old and new
// heights, so that lines just removed are painted over too.
QRectF DiagramLegend::SetLines(std::vector<Line> lines) {
    if (lines == lines_) return {};
    const qreal before = Height();
    lines_ = std::move(lines);
    return {left_, top_ + LineHeight(), right_ - left_, std::max(before, Height())};
}

// A line sign takes its colour from fill and uses neither rim nor designed; a round one is
// designed pixels across at actual size, centred in sign.
void DiagramLegend::PaintSign(QPainter& painter, const QRectF& sign, bool line,
                              const QColor& fill, const QColor& rim, qreal designed) const {
    const qreal middle = sign.center().y();
    if (line) {
        painter.setPen(QPen(fill, 2.0 * scale_));
        painter.drawLine(QPointF(sign.left(), middle), QPointF(sign.right(), middle));
        return;
    }
    const qreal size = designed * scale_;
    painter.setPen(QPen(rim, scale_));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(sign.center().x() - size / 2, middle - size / 2, size, size));
}

// Adds up the entries before this one. With left_ 10, scale 1 and a first text 50 wide, entry 1
// starts at 10 + 14 + 6 + 50 + 18 = 98. Paint advances its x by the same sum, so a change here
// belongs there too.
qreal DiagramLegend::EntryLeft(int entry) const {
    qreal x = left_;
    for (int i = 0; i < entry; ++i) {
        x += kSign * scale_ + kGap * scale_ + entries_[i].width + kBetween * scale_;
    }
    return x;
}

// Text widths are cached per entry and hold for one font only, so they are measured again here.
// The position stays as it was until the next Place.
void DiagramLegend::SetZoom(const QFont& font, qreal scale) {
    font_ = font;
    scale_ = scale;
    const QFontMetricsF metrics(font_);
    for (Item& e : entries_) e.width = metrics.horizontalAdvance(e.text);
}

// Returns the area to repaint, from this entry to the legend's right edge, or an empty one when
// nothing changed, which spares the caller a repaint.
QRectF DiagramLegend::SetEntry(Entry entry, const QString& text, const QColor& fill,
                               const QColor& rim) {
    Item& e = entries_[entry];
    if (e.text == text && e.fill == fill && e.rim == rim) return {};
    // The entries after this one move when its text changes width; those before stay.
    const qreal from = EntryLeft(entry);
    e = {text, fill, rim, QFontMetricsF(font_).horizontalAdvance(text)};
    return {from, top_, right_ - from, Height()};
}

// Only stores the position; repainting is left to the caller.
void DiagramLegend::Place(qreal left, qreal right, qreal top) {
    left_ = left;
    right_ = right;
    top_ = top;
}

void DiagramLegend::Paint(QPainter& painter, const QRectF& exposed) const {
    if (!exposed.intersects(Rect())) return;
    painter.save();
    painter.setFont(font_);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font_);
    const qreal middle = top_ + Height() / 2;
    const qreal signSide = kSign * scale_, gap = kGap * scale_, between = kBetween * scale_;
    qreal x = left_;
    for (int i = 0; i < EntryCount; ++i) {
        const Item& e = entries_[i];
        const qreal end = x + signSide + gap + e.width;
        // Only the entries that the repaint reaches are drawn: a step repaints the last one.
        if (end < exposed.left() || x > exposed.right()) {
            // A skipped entry still moves x on, or the entries after it would be drawn too far
            // left.
            x = end + between;
            continue;
        }
        const QRectF sign(x, middle - signSide / 2, signSide, signSide);
        if (i == Present) {
            PresentPoint::PaintMarker(painter, sign.center(), e.fill, scale_);
        } else {
            PaintSign(painter, sign, i == Curve, e.fill, e.rim, RecordedPoints::kMarkerSize);
        }
        // The sign has set its own pen, so the text's colour is set again for each entry.
        painter.setPen(textColour_);
        // drawText takes the baseline: with middle 20, height 16 and ascent 12 it lies at 20 - 8 +
        // 12 = 24.
        painter.drawText(QPointF(x + signSide + gap, middle - metrics.height() / 2 + metrics.ascent()),
                         e.text);
        x = end + between;
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        const qreal lineMiddle = middle + LineHeight() * static_cast<qreal>(i + 1);
        const QRectF sign(left_, lineMiddle - signSide / 2, signSide, signSide);
        // A fitted line gets a stroke as its sign, the others a round marker with the recorded
        // points' rim and size.
        PaintSign(painter, sign, line.fitted, line.colour, RecordedPoints::Rim(),
                  RecordedPoints::kMarkerSize);
        painter.setPen(textColour_);
        painter.drawText(
            QPointF(left_ + signSide + gap, lineMiddle - metrics.height() / 2 + metrics.ascent()),
            line.text);
    }
    painter.restore();
}

}  // namespace kinetra
