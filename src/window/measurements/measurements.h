// The measurements window: the recorded states, their export, and the question before the
// program ends with rows that were never saved.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "form.h"
#include "measurement_table.h"
#include "row_history.h"
#include "view_menu_entry.h"

namespace kinetra {

enum class SaveAnswer { Save, Discard, Cancel };

// The table as the save dialog offers it: comma-separated always, and semicolon-separated
// with decimal commas when the read-outs write a decimal comma (empty otherwise).
struct CsvFiles {
    std::string comma, semicolon;
};

class TfMeasurements : public Form {
public:
    // Created after the main window, whose law buttons name the laws and whose View menu
    // shows it.
    explicit TfMeasurements(Application& app);

    ViewMenuEntry mViewMeasurements;

    MeasurementTable Table;
    // Record, Delete and Clear all, to undo in this window: the main window's own undo
    // never takes a recorded row away.
    RowHistory History;
    // The words of the rows, their copies and the diagram: English, or the language that the
    // view shows.
    RecordTexts Texts;

    // Adds the main window's present state as its read-outs show it, under the chosen law;
    // while a read-out awaits Calculate, refuses the action with a note beside it instead.
    void btRecordClick();
    // Removes the rows at these indices; while some of them were never saved, only when
    // OnAskDelete agrees.
    void DeleteRows(const std::vector<std::size_t>& rows);
    // Removes every row; while some were never saved, only when OnAskClear agrees.
    void btClearClick();
    // Undoes the last Record, Delete or Clear all that is not undone, or redoes the first
    // undone; nothing when there is none.
    void UndoClick() { History.Undo(Table); }
    void RedoClick() { History.Redo(Table); }
    // The given rows, or all when none is given, as tab-separated text with the read-outs'
    // decimal separator.
    std::string CopyText(const std::vector<std::size_t>& rows) const;
    // Offers the table as CSV files to OnSave; the rows count as saved once it reports one
    // written. False when nothing was written.
    bool btSaveClick();

    // Asked before the main window closes: with rows never saved it asks OnAskSave, and
    // saves on Save. True when the window may close.
    bool CloseQuery();
    // The program may end when CloseQuery agrees.
    bool MayEnd() override { return CloseQuery(); }

    // The toolkit's side: the Save, Discard or Cancel question, the Clear or Cancel question
    // (true to clear), and writing one of the files to a file the user chooses (true when it
    // was written whole).
    std::function<SaveAnswer()> OnAskSave;
    std::function<bool()> OnAskClear;
    // The Delete or Cancel question, given how many of the rows were never saved.
    std::function<bool(std::size_t unsaved)> OnAskDelete;
    std::function<bool(const CsvFiles& files)> OnSave;
};

}  // namespace kinetra
