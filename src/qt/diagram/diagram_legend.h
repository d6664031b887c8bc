// The diagram's legend: the curve, the recorded points and the present point on one line,
// and below it a line for each fitted line or set of held values.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <array>
#include <vector>

class QPainter;

namespace kinetra {

// Painted over the chart's picture by the diagram's canvas rather than by the chart: the
// present state's values, shown while it lies outside, change at every slider step, and each
// new text in the chart's own legend laid out the legend and then the axes again, which cost
// more than the step itself. A new text here repaints its own entry.
class DiagramLegend {
public:
    enum Entry { Curve, Recorded, Present, EntryCount };

    // Written in font and in textColour, the colour of the chart's labels.
    DiagramLegend(const QFont& font, const QColor& textColour);

    // An entry's text, and the colours of its sign (the curve's line; a point's fill and rim).
    // Returns the area to repaint: from this entry to the line's end, empty when unchanged.
    QRectF SetEntry(Entry entry, const QString& text, const QColor& fill, const QColor& rim);
    // The lines below the first, each a sign in its colour and a text; a fitted line's sign is
    // a line, a set of held values without one a point. Returns the area to repaint, empty
    // when unchanged.
    struct Line {
        QString text;
        QColor colour;
        bool fitted;
        bool operator==(const Line&) const = default;
    };
    QRectF SetLines(std::vector<Line> lines);
    const std::vector<Line>& Lines() const { return lines_; }

    // The line's place in the chart's coordinates: from left to right, with its top at top.
    // It starts at a fixed left edge, so that a new text of the last entry leaves the others
    // where they are.
    void Place(qreal left, qreal right, qreal top);
    // Written in font from now on, with the signs and the spaces as designed times scale, the
    // zoom's factor; the line is to be placed and painted again.
    void SetZoom(const QFont& font, qreal scale);

    const QString& Text(Entry entry) const { return entries_[entry].text; }
    const QFont& Font() const { return font_; }
    const QColor& TextColour() const { return textColour_; }
    const QColor& Fill(Entry entry) const { return entries_[entry].fill; }
    qreal Height() const;  // of every line
    qreal LineHeight() const;
    QRectF Rect() const { return {left_, top_, right_ - left_, Height()}; }

    // Paints the entries that reach into exposed.
    void Paint(QPainter& painter, const QRectF& exposed) const;

private:
    struct Item {
        QString text;
        QColor fill, rim;
        qreal width = 0.0;  // the text's, in pixels
    };
    // Where an entry's sign begins.
    qreal EntryLeft(int entry) const;

    void PaintSign(QPainter& painter, const QRectF& sign, bool line, const QColor& fill,
                   const QColor& rim, qreal designedSize) const;

    std::array<Item, EntryCount> entries_;
    std::vector<Line> lines_;
    QFont font_;
    QColor textColour_;
    qreal scale_ = 1.0;
    qreal left_ = 0.0, right_ = 0.0, top_ = 0.0;
};

}  // namespace kinetra
