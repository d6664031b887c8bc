// The measurements window's own undo history: each Record, Delete and Clear all a step that
// can be undone and redone there, apart from the main window's history, so that an undo in
// the main window never takes a recorded row away.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "measurement_table.h"

namespace kinetra {

class RowHistory {
public:
    // The most steps held; the oldest go first. A step holds only the rows it added or
    // removed.
    static constexpr std::size_t kMaxSteps = 1000;

    // After table.Add: the row it added, as a step.
    void Recorded(const MeasurementTable& table);
    // Before table.Remove(rows): the rows that it will remove, as a step; none when no index
    // names a row.
    void Removing(const MeasurementTable& table, const std::vector<std::size_t>& rows);
    // Before table.Clear(): every row, and the numbering that starts again, as a step; none
    // when the table is empty and numbers from 1 already.
    void Clearing(const MeasurementTable& table);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // Puts the table back as it was before the last step not undone: its rows with their
    // serials, numbers and saved marks, and the number of the next row; nothing when there
    // is none.
    void Undo(MeasurementTable& table);
    // Makes the first undone step again; nothing when there is none.
    void Redo(MeasurementTable& table);

private:
    struct Step {
        std::vector<Measurement> removed, added;  // each in serial order
        int numberBefore = 1, numberAfter = 1;    // the next row's number
    };
    // A new step ends the undone ones and, past kMaxSteps, the oldest.
    void Push(Step step);

    std::deque<Step> steps_;
    std::size_t done_ = 0;  // the first done_ steps are not undone
};

}  // namespace kinetra
