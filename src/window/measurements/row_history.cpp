// Steps of the measurements' rows: the rows a step added or removed, merged back by serial.
#include "row_history.h"

#include <algorithm>
#include <utility>

namespace kinetra {

namespace {

// rows without those in gone and with those in come, all three in serial order, which the
// table's rows always are: rows are only ever added at the end, with a new serial.
std::vector<Measurement> Exchanged(const std::vector<Measurement>& rows,
                                   const std::vector<Measurement>& gone,
                                   const std::vector<Measurement>& come) {
    std::vector<Measurement> out;
    out.reserve(rows.size() + come.size());
    std::size_t g = 0, c = 0;
    for (const Measurement& row : rows) {
        while (g < gone.size() && gone[g].Serial < row.Serial) ++g;
        if (g < gone.size() && gone[g].Serial == row.Serial) continue;
        while (c < come.size() && come[c].Serial < row.Serial) out.push_back(come[c++]);
        out.push_back(row);
    }
    out.insert(out.end(), come.begin() + static_cast<std::ptrdiff_t>(c), come.end());
    return out;
}

}  // namespace

void RowHistory::Recorded(const MeasurementTable& table) {
    if (table.Rows().empty()) return;
    Step step;
    step.added.push_back(table.Rows().back());
    step.numberBefore = step.added.back().Number;
    step.numberAfter = table.NextNumber();
    Push(std::move(step));
}

void RowHistory::Removing(const MeasurementTable& table, const std::vector<std::size_t>& rows) {
    std::vector<std::size_t> chosen = rows;
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    Step step;
    for (std::size_t i : chosen) {
        if (i < table.Rows().size()) step.removed.push_back(table.Rows()[i]);
    }
    if (step.removed.empty()) return;
    step.numberBefore = step.numberAfter = table.NextNumber();
    Push(std::move(step));
}

void RowHistory::Clearing(const MeasurementTable& table) {
    if (table.Rows().empty() && table.NextNumber() == 1) return;
    Step step;
    step.removed = table.Rows();
    step.numberBefore = table.NextNumber();
    step.numberAfter = 1;
    Push(std::move(step));
}

void RowHistory::Push(Step step) {
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    if (steps_.size() > kMaxSteps) steps_.pop_front();
    done_ = steps_.size();
}

void RowHistory::Undo(MeasurementTable& table) {
    if (!CanUndo()) return;
    const Step& step = steps_[done_ - 1];
    table.Replace(Exchanged(table.Rows(), step.added, step.removed), step.numberBefore);
    --done_;
}

void RowHistory::Redo(MeasurementTable& table) {
    if (!CanRedo()) return;
    const Step& step = steps_[done_];
    table.Replace(Exchanged(table.Rows(), step.removed, step.added), step.numberAfter);
    ++done_;
}

}  // namespace kinetra
