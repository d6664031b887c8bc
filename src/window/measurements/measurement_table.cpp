// The rows of recorded measurements, their columns and their cell texts.
#include "measurement_table.h"

#include <algorithm>
#include <utility>

#include "number_text.h"

namespace kinetra {

double ColumnValue(const ReadoutValues& v, Column column) {
    if (column == Column::Number || column == Column::Law) return 0.0;
    return v.*QuantityOf(ReadoutOf(column)).value;
}

std::string CellText(const Measurement& row, Column column, std::string_view separator,
                     const RecordTexts& texts) {
    switch (column) {
    case Column::Number: return std::to_string(row.Number);
    case Column::Law: return texts.LawNames[static_cast<std::size_t>(row.LawCode)];
    default: return FloatToText(ColumnValue(row.Values, column), separator);
    }
}

const Measurement& MeasurementTable::Add(Law law, const ReadoutValues& values) {
    rows_.push_back(Measurement{nextSerial_++, nextNumber_++, law, values, false});
    ++unsaved_;
    ++version_;
    return rows_.back();
}

void MeasurementTable::Remove(std::vector<std::size_t> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // One pass keeps the remaining rows in their order, whatever the number removed.
    std::size_t kept = 0, next = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (next < rows.size() && rows[next] == i) {
            ++next;
            if (!rows_[i].Saved) --unsaved_;
            continue;
        }
        if (kept != i) rows_[kept] = std::move(rows_[i]);
        ++kept;
    }
    if (kept == rows_.size()) return;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(kept), rows_.end());
    ++version_;
}

void MeasurementTable::Clear() {
    rows_.clear();
    unsaved_ = 0;
    nextNumber_ = 1;
    ++version_;
}

void MeasurementTable::MarkSaved() {
    for (Measurement& row : rows_) row.Saved = true;
    unsaved_ = 0;
}

}  // namespace kinetra
