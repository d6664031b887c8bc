// The recorded measurements: one row per recorded state, as the read-outs showed it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "laws.h"
#include "readouts.h"
#include "record_texts.h"

namespace kinetra {

struct Measurement {
    std::uint64_t Serial;  // unique for the table's life, so that a view can follow changes
    int Number;            // shown: 1, 2, … since the table was last cleared
    Law LawCode;
    ReadoutValues Values;  // the ten read-out values, rounded as shown
    bool Saved;            // written to a file since it was recorded
};

// The read-out value of a column from Volume to Pressure2; 0 for the others.
double ColumnValue(const ReadoutValues& values, Column column);
// What the law keeps constant, worked out from the rounded read-out values: P·V, P/T, V/T,
// V/n, or P·V/(n·T) for the ideal gas law; with its name and unit, "P·V (kPa·L)". A row whose
// divisor is zero has no constant: NaN.
double LawConstant(Law law, const ReadoutValues& values);
const char* LawConstantName(Law law);
// A cell as the table shows it: numbers as the read-outs write them, with this separator;
// the law by its name in texts.
std::string CellText(const Measurement& row, Column column, std::string_view separator,
                     const RecordTexts& texts);

class MeasurementTable {
public:
    // Appends a row and returns it; it counts as unsaved.
    const Measurement& Add(Law law, const ReadoutValues& values);
    // Removes the rows at these indices; repeated indices and those past the end are ignored.
    void Remove(std::vector<std::size_t> rows);
    // Removes every row; the next one recorded is number 1 again.
    void Clear();
    // Every present row counts as written to a file.
    void MarkSaved();
    // Puts rows in place of the present ones, as an undo brings an earlier table back: each
    // keeps its serial, number and saved mark, rows recorded later are numbered on from
    // nextNumber, and the unsaved rows are those never saved. rows must be in serial order,
    // as the table keeps them.
    void Replace(std::vector<Measurement> rows, int nextNumber);

    const std::vector<Measurement>& Rows() const { return rows_; }
    std::size_t Unsaved() const { return unsaved_; }  // rows not written to any file yet
    int NextNumber() const { return nextNumber_; }     // the number of the next row recorded
    // Changes whenever the rows do, so that views can skip an unchanged table.
    std::uint64_t Version() const { return version_; }

private:
    std::vector<Measurement> rows_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t version_ = 0;
    int nextNumber_ = 1;
    std::size_t unsaved_ = 0;
};

}  // namespace kinetra
