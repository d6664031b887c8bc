// A cell: its background when selected, its text at the side it belongs, the focus frame.
#include "measurement_cells.h"

#include <QPainter>
#include <QStyle>

#include "measurement_model.h"
#include "measurement_table.h"
#include "outline.h"
#include "readable_colours.h"

namespace kinetra {

namespace {

constexpr int kMostKept = 4096;  // texts kept at most: some screens' worth of rows
constexpr qreal kMargin = 4;     // pixels between a text and its cell's side

}  // namespace

MeasurementCells::MeasurementCells(const MeasurementModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

const QStaticText& MeasurementCells::Text(const QModelIndex& index) const {
    const quint64 key = model_.SerialAt(index.row()) * kColumnCount + quint64(index.column());
    auto it = texts_.find(key);
    if (it != texts_.end()) return *it;
    if (texts_.size() >= kMostKept) texts_.clear();
    QStaticText text(index.data().toString());
    text.setTextFormat(Qt::PlainText);
    return *texts_.insert(key, text);
}

void MeasurementCells::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QStyle::State state = option.state;
    const QPalette::ColorGroup group = !(state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (state & QStyle::State_Active)  ? QPalette::Active
                                                                         : QPalette::Inactive;
    const bool selected = state & QStyle::State_Selected;
    if (selected) painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));

    const QStaticText& text = Text(index);
    const QSizeF size = text.size();
    const QRectF cell = QRectF(option.rect).adjusted(kMargin, 0, -kMargin, 0);
    const bool left = index.column() == int(Column::Law);
    const QPointF at(left ? cell.left() : cell.right() - size.width(),
                     cell.top() + (cell.height() - size.height()) / 2);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // A text wider than a narrowed column stays inside its cell.
    const bool clip = size.width() > cell.width();
    if (clip) {
        painter->save();
        painter->setClipRect(option.rect);
    }
    painter->drawStaticText(at, text);
    if (clip) painter->restore();

    // The current cell of the focused table, framed inside its edge so that the frame stands
    // out from the cell's own background, selected or not; the style's frame is a dotted or
    // faint line, or nothing until a key is pressed.
    if (state & QStyle::State_HasFocus) {
        PaintOutline(*painter, option.rect, kFocusWidth, FocusColour(option));
    }
}

QColor MeasurementCells::FocusColour(const QStyleOptionViewItem& option) {
    const QStyle::State state = option.state;
    const QPalette::ColorGroup group = !(state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (state & QStyle::State_Active)  ? QPalette::Active
                                                                         : QPalette::Inactive;
    const QPalette::ColorRole background =
        state & QStyle::State_Selected ? QPalette::Highlight
        : option.features & QStyleOptionViewItem::Alternate ? QPalette::AlternateBase
                                                            : QPalette::Base;
    QPalette palette = option.palette;
    palette.setCurrentColorGroup(group);
    return FocusColourOn(palette, palette.color(group, background));
}

}  // namespace kinetra
