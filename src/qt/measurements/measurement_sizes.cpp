// Sizing the measurement table's rows and columns, and keeping the widths the user gives.
#include "measurement_sizes.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTableView>

#include <algorithm>
#include <cmath>

#include "bindings.h"

namespace kinetra {

namespace {

constexpr int kRowPadding = 6;  // pixels at actual size above and below a row's text

}  // namespace

MeasurementSizes::MeasurementSizes(QTableView& table,
                                   const std::array<std::string, kLawCount>& lawNames,
                                   const Zoom& builtAt)
    : QObject(&table), table_(table), lawNames_(lawNames) {
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Apply(builtAt);
    connect(table.horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { ColumnResized(column, width); });
}

void MeasurementSizes::Apply(const Zoom& zoom) {
    const QScopedValueRollback<bool> sizing(sizing_, true);
    zoom_ = zoom.WithOrigin({});
    const QHeaderView* headings = table_.horizontalHeader();
    const QFontMetrics metrics = table_.fontMetrics();
    const bool start = widths_.empty();
    widths_.resize(kColumnCount);
    for (int column = 0; column < kColumnCount; ++column) {
        int fit = headings->sectionSizeHint(column);
        if (column == int(Column::Number)) fit = std::max(fit, NumbersWidth());
        if (column == int(Column::Law)) {
            for (const std::string& name : lawNames_) {
                const int text = metrics.horizontalAdvance(ToQString(name));
                fit = std::max(fit, text + 2 * metrics.averageCharWidth());
            }
        }
        double& designed = widths_[std::size_t(column)];
        // At the start the headings are measured in the font at the zoom of that time.
        if (start) designed = fit / zoom_.Factor();
        table_.setColumnWidth(column, std::max(fit, int(std::lround(designed * zoom_.Factor()))));
    }
    table_.verticalHeader()->setDefaultSectionSize(metrics.height() + zoom_.Length(kRowPadding));
}

int MeasurementSizes::NumbersWidth() const {
    const QFontMetrics metrics = table_.fontMetrics();
    // Digits are equally wide in the table's fonts; the cell's margins as for the law names.
    return metrics.horizontalAdvance(QString(digits_, QLatin1Char('0'))) +
           2 * metrics.averageCharWidth();
}

void MeasurementSizes::FitNumbers(int largest) {
    int digits = 1;
    for (int n = largest; n >= 10; n /= 10) ++digits;
    if (digits <= digits_) return;
    digits_ = digits;
    const int column = int(Column::Number);
    if (table_.columnWidth(column) >= NumbersWidth()) return;
    const QScopedValueRollback<bool> sizing(sizing_, true);
    table_.setColumnWidth(column, NumbersWidth());
}

void MeasurementSizes::ColumnResized(int column, int width) {
    // The last column stretches with the window: its width is the window's, not a choice.
    const QHeaderView* headings = table_.horizontalHeader();
    if (sizing_ || column < 0 || column >= int(widths_.size()) ||
        (headings->stretchLastSection() && column == headings->count() - 1)) {
        return;
    }
    widths_[std::size_t(column)] = width / zoom_.Factor();
}

}  // namespace kinetra
