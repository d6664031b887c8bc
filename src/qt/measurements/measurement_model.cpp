// The measurement model: cells as the read-outs write them, and changes told row by row.
#include "measurement_model.h"

#include <algorithm>

#include "bindings.h"
#include "measurement_table.h"

namespace kinetra {

// Starting version_ one off the table's version makes the first Sync go past its early return and
// announce rows recorded before the model existed. The table, separator and texts are held by
// reference, so they must outlive the model.
MeasurementModel::MeasurementModel(const MeasurementTable& table, const std::string& separator,
                                   const RecordTexts& texts, QObject* parent)
    : QAbstractTableModel(parent), table_(table), separator_(separator), texts_(texts),
      version_(table.Version() - 1), shownSeparator_(separator) {}

// Counts the serials announced to views, not the table's rows, so the count changes only inside
// Sync's begin and end calls.
int MeasurementModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int MeasurementModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

const Measurement* MeasurementModel::RowAt(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= shown_.size()) return nullptr;
    const std::uint64_t serial = shown_[static_cast<std::size_t>(row)];
    const auto& rows = table_.Rows();
    // Serials grow along the table, so the row is found by halving.
    const auto it = std::lower_bound(rows.begin(), rows.end(), serial,
                                     [](const Measurement& m, std::uint64_t s) { return m.Serial < s; });
    // A serial gone from the table gives nullptr, and data() then answers with an empty value
    // until Sync removes the row.
    return it != rows.end() && it->Serial == serial ? &*it : nullptr;
}

quint64 MeasurementModel::SerialAt(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= shown_.size()) return 0;
    return shown_[static_cast<std::size_t>(row)];
}

QVariant MeasurementModel::data(const QModelIndex& index, int role) const {
    const Measurement* row = index.isValid() ? RowAt(index.row()) : nullptr;
    if (!row) return {};
    const auto column = static_cast<Column>(index.column());
    // Uses the separator as of the last Sync, so that texts change only once dataChanged can be
    // emitted for them.
    if (role == Qt::DisplayRole) return ToQString(CellText(*row, column, shownSeparator_, texts_));
    // MeasurementCells places its text by column itself and does not ask for this role.
    if (role == Qt::TextAlignmentRole && column != Column::Law) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant MeasurementModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return ToQString(ColumnTitle(static_cast<Column>(section), texts_));
}

bool MeasurementModel::Sync() {
    if (shownSeparator_ != separator_) {
        shownSeparator_ = separator_;
        if (!shown_.empty()) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1),
                             {Qt::DisplayRole});
        }
    }
    if (table_.Version() == version_) return false;
    version_ = table_.Version();
    const auto& rows = table_.Rows();
    // Both lists are in serial order and the table only grows at its end, so one walk finds
    // the runs of shown rows that are gone.
    std::size_t i = 0, j = 0;
    // With 1, 2, 3, 4 shown and 1, 4, 5 in the table, model rows 1 to 2 go in one removal, then 5
    // is added as row 2.
    while (i < shown_.size()) {
        if (j < rows.size() && rows[j].Serial == shown_[i]) {
            ++i;
            ++j;
            continue;
        }
        std::size_t end = i;
        while (end < shown_.size() && !(j < rows.size() && rows[j].Serial == shown_[end])) ++end;
        beginRemoveRows({}, static_cast<int>(i), static_cast<int>(end - 1));
        // i stays put, since the first serial after the run moves into its place.
        shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(i),
                     shown_.begin() + static_cast<std::ptrdiff_t>(end));
        endRemoveRows();
    }
    // Here shown_ equals the start of the table's rows, so a larger table means rows to add.
    // Removals alone return false, which keeps the window from scrolling to the bottom.
    if (rows.size() <= shown_.size()) return false;
    beginInsertRows({}, static_cast<int>(shown_.size()), static_cast<int>(rows.size() - 1));
    for (std::size_t k = shown_.size(); k < rows.size(); ++k) shown_.push_back(rows[k].Serial);
    endInsertRows();
    return true;
}

}  // namespace kinetra
