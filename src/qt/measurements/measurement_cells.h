// Painting the measurement table's cells from texts laid out once.
#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace kinetra {

class MeasurementModel;

// A recorded row has the table repaint every row it shows, and laying each cell's text out
// anew through the standard delegate took nearly all of a Record. A recorded row never
// changes, so its texts are laid out once and kept, until the separator or the rows change.
class MeasurementCells final : public QStyledItemDelegate {
public:
    MeasurementCells(const MeasurementModel& model, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    static constexpr int kFocusWidth = 2;  // pixels of the current cell's frame
    // The current cell's frame colour, against the cell's background in option's state.
    static QColor FocusColour(const QStyleOptionViewItem& option);

    // The kept texts go: the separator changed, or rows were removed.
    void Forget() { texts_.clear(); }

private:
    const QStaticText& Text(const QModelIndex& index) const;

    const MeasurementModel& model_;
    mutable QHash<quint64, QStaticText> texts_;  // by the row's serial and the column
};

}  // namespace kinetra
