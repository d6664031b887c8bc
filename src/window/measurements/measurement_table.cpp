// The rows of recorded measurements, their columns and their cell texts.
#include "measurement_table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "number_text.h"

namespace kinetra {

// The four columns named here stand for no read-out, so they are turned away before ReadoutOf is
// asked for one.
double ColumnValue(const ReadoutValues& v, Column column) {
    if (column == Column::Number || column == Column::Law || column == Column::KeptConstant ||
        column == Column::Constant) {
        return 0.0;
    }
    return v.*QuantityOf(ReadoutOf(column)).value;
}

// Boyle's law leaves the switch for the product at the end, which also serves a value outside the
// enum. For the ideal gas law, 101.325 kPa, 22.414 L, 1 mol and 273.15 K give about 8.3145.
double LawConstant(Law law, const ReadoutValues& v) {
    auto ratio = [](double a, double b) {
        // The NaN ends up as an empty cell through ConstantText.
        return b == 0.0 ? std::numeric_limits<double>::quiet_NaN() : a / b;
    };
    switch (law) {
    case Law::Boyle: break;
    case Law::Amontons: return ratio(v.Pressure, v.Temperature);
    case Law::Charles: return ratio(v.Volume, v.Temperature);
    case Law::Avogadro: return ratio(v.Volume, v.Gas);
    case Law::Ideal: return ratio(v.Pressure * v.Volume, v.Gas * v.Temperature);
    }
    return v.Pressure * v.Volume;
}

// Each unit belongs to the ratio that LawConstant works out for the same law, so the two switches
// must change together.
const char* LawConstantName(Law law) {
    switch (law) {
    case Law::Boyle: break;
    case Law::Amontons: return "P/T (kPa/K)";
    case Law::Charles: return "V/T (L/K)";
    case Law::Avogadro: return "V/n (L/mol)";
    case Law::Ideal: return "P\u00b7V/(n\u00b7T) (kPa\u00b7L\u00b7mol\u207b\u00b9\u00b7K\u207b\u00b9)";
    }
    return "P\u00b7V (kPa\u00b7L)";
}

namespace {

// Five significant digits: more than the read-outs' rounding leaves meaningful in a ratio,
// few enough to read.
std::string ConstantText(double value, std::string_view separator) {
    // Zero has no logarithm to take a magnitude from, so it is answered here, and a value that is
    // not finite gives an empty text.
    if (!std::isfinite(value) || value == 0.0) return std::isfinite(value) ? "0" : "";
    // floor rather than truncation keeps five digits below 1 as well: 0.370963 has magnitude -1,
    // so unit is 0.00001 and the text 0.37096; 2271.14 has magnitude 3, unit 0.1 and becomes
    // 2271.1.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const double unit = std::pow(10.0, magnitude - 4);
    return FloatToText(std::round(value / unit) * unit, separator);
}

}  // namespace

std::string CellText(const Measurement& row, Column column, std::string_view separator,
                     const RecordTexts& texts) {
    switch (column) {
    case Column::Number: return std::to_string(row.Number);
    case Column::Law: return texts.LawNames[static_cast<std::size_t>(row.LawCode)];
    case Column::KeptConstant: return LawConstantName(row.LawCode);
    case Column::Constant: return ConstantText(LawConstant(row.LawCode, row.Values), separator);
    default: return FloatToText(ColumnValue(row.Values, column), separator);
    }
}

const Measurement& MeasurementTable::Add(Law law, const ReadoutValues& values) {
    // The reference returned below holds only until the rows next change, since the vector may
    // move them.
    rows_.push_back(Measurement{nextSerial_++, nextNumber_++, law, values, false});
    ++unsaved_;
    ++version_;
    return rows_.back();
}

void MeasurementTable::Remove(std::vector<std::size_t> rows) {
    // The pass below compares i with one index at a time, so the indices must ascend without
    // repeats: a repeat would hold next back and spare the later rows. Removing {3, 1, 3} from
    // five rows becomes {1, 3}, and rows 0, 2 and 4 move to places 0, 1 and 2.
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
    // No index matched a row, so the version stays and views need not redraw.
    if (kept == rows_.size()) return;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(kept), rows_.end());
    ++version_;
}

void MeasurementTable::Clear() {
    rows_.clear();
    unsaved_ = 0;
    // Only the shown number restarts; nextSerial_ runs on, so a serial from before the clearing is
    // not given out again.
    nextNumber_ = 1;
    ++version_;
}

void MeasurementTable::Replace(std::vector<Measurement> rows, int nextNumber) {
    rows_ = std::move(rows);
    nextNumber_ = nextNumber;
    // Counted afresh from the marks the rows bring, since the old count belonged to the rows
    // replaced.
    unsaved_ = static_cast<std::size_t>(
        std::count_if(rows_.begin(), rows_.end(), [](const Measurement& r) { return !r.Saved; }));
    ++version_;
}

void MeasurementTable::MarkSaved() {
    for (Measurement& row : rows_) row.Saved = true;
    unsaved_ = 0;
}

}  // namespace kinetra
