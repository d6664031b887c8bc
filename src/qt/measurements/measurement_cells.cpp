// A cell: its background when selected, its text at the side it belongs, the focus frame.
#include "measurement_cells.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "measurement_model.h"
#include "measurement_table.h"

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

    if (state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect;
        focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

}  // namespace kinetra
