// The recorded measurements as a Qt table model, following the window logic's table.
#pragma once

#include <QAbstractTableModel>

#include <cstdint>
#include <string>
#include <vector>

namespace kinetra {

class MeasurementTable;
struct Measurement;
struct RecordTexts;

class MeasurementModel final : public QAbstractTableModel {
public:
    // Shows table with the given decimal separator, which the model reads at each Sync, and
    // the words of texts.
    MeasurementModel(const MeasurementTable& table, const std::string& separator,
                     const RecordTexts& texts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The serial of the table's row that a row of the model stands for; 0 for none.
    quint64 SerialAt(int row) const;

    // Catches up with the table: removed rows and rows added at the end are announced as
    // such, so that a view keeps its place and the selection of the rows that stay; a new
    // separator rewrites the cells. True when rows were added. Costs nothing when neither the
    // table nor the separator changed.
    bool Sync();

private:
    // The table's row that the model's row stands for, or nullptr while it is being removed.
    const Measurement* RowAt(int row) const;

    const MeasurementTable& table_;
    const std::string& separator_;
    const RecordTexts& texts_;
    std::vector<std::uint64_t> shown_;  // the serials of the rows that views have been told of
    std::uint64_t version_ = 0;
    std::string shownSeparator_;
};

}  // namespace kinetra
