// The measurement table's row height and column widths at the zoom.
#pragma once

#include <QObject>

#include <array>
#include <string>
#include <vector>

#include "record_texts.h"
#include "zoom.h"

class QTableView;

namespace kinetra {

// Rows are a line of the table's font high; each column keeps a width in designed pixels,
// first its heading's (the law column's the longest law name's), then the one the user
// dragged it to, and is given it times the zoom, never less than its heading needs. Sizing
// to the contents would measure every row at each change of a long table.
class MeasurementSizes final : public QObject {
public:
    // Sizes table in its font, the application's at builtAt, and follows the user's widths
    // from then on; lawNames are the names the law column shows.
    MeasurementSizes(QTableView& table, const std::array<std::string, kLawCount>& lawNames,
                     const Zoom& builtAt);

    // Sizes the rows and the columns anew in the table's present font, at zoom.
    void Apply(const Zoom& zoom);
    // Widens the number column when the largest row number has more digits than it holds.
    void FitNumbers(int largest);

private:
    void ColumnResized(int column, int width);

    QTableView& table_;
    const std::array<std::string, kLawCount>& lawNames_;
    std::vector<double> widths_;  // in designed pixels: the start's or the user's
    Zoom zoom_;                   // that the table is sized at
    bool sizing_ = false;         // inside Apply: the widths are the zoom's
    int digits_ = 1;              // the most digits of a row number so far
    int NumbersWidth() const;     // pixels that the numbers of digits_ digits need
};

}  // namespace kinetra
