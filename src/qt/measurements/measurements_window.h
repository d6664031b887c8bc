// The measurements window's view: the table, its buttons, Record anywhere in the program,
// copying, saving, and the question before unsaved rows would be lost.
#pragma once

#include <QWidget>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "dispatcher.h"
#include "view.h"
#include "zoom.h"

class QAction;
class QPushButton;
class QTableView;

namespace kinetra {

class MeasurementCells;
class MeasurementModel;
class MeasurementSizes;
class TfGases;
class TfMeasurements;
enum class SaveAnswer;
struct CsvFiles;

class MeasurementsWindowView : public QWidget, public View {
public:
    // Builds the window, hidden; its Record button triggers record (see AddRecordKey), and
    // the questions about saving belong to mainWindow. form's texts are to be set already.
    MeasurementsWindowView(TfMeasurements& form, const TfGases& gases, QWidget& mainWindow,
                           QAction& record, Dispatcher& dispatcher);
    ~MeasurementsWindowView() override;

    // Brings the table and the buttons up to date, keeping the place in the table and the
    // selection, scrolls to a newly recorded row, and shows or hides the window.
    void Sync() override;
    // Tells the logic whether the window is in front, for its menu key to toggle it.
    void Observe() override;
    // Sizes the rows and the columns anew for the fonts at zoom; the window's size is the
    // zoom's to keep.
    void ApplyZoom(const Zoom& zoom) override;
    // The user sizes the window: it keeps its size in designed pixels through the zooms.
    bool UserSized() const override { return true; }

    // Where the file's name and type come from: the save dialog, or what a test gives. types
    // are the descriptions of the file types offered; type is the one selected at first, and
    // is set to the one chosen.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggested,
                                              const QStringList& types, int& type)>;
    void SetFileChooser(FileChooser choose) { choose_ = std::move(choose); }

    QTableView* Table() const { return table_; }
    MeasurementModel* Model() const { return model_; }

protected:

private:
    std::vector<std::size_t> SelectedRows() const;
    // Undo and Redo of the table's own history on the keys of Edit › Undo and Redo.
    void AddHistoryKeys();
    void UpdateButtons();
    // The logic's questions: Save, Discard or Cancel; Clear or Cancel; Delete or Cancel; and
    // the file to write.
    SaveAnswer AskSave();
    bool AskClear();
    bool AskDelete();
    bool Save(const CsvFiles& files);

    TfMeasurements& form_;
    QWidget& main_;
    Dispatcher& dispatcher_;
    MeasurementModel* model_;
    MeasurementCells* cells_;
    MeasurementSizes* sizes_;
    QTableView* table_;
    QPushButton *btRecord_, *btDelete_, *btClear_, *btCopy_, *btSave_;
    QAction *record_, *copy_, *delete_;  // record_ belongs to the main window
    FileChooser choose_;
    QString folder_;  // where the last file went, for this run only
    WindowPresence presence_;
};

}  // namespace kinetra
