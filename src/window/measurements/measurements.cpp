// Recording the main window's state, deleting rows, and saving before the program ends.
#include "measurements.h"

#include "gases.h"
#include "laws.h"
#include "measurement_export.h"
#include "text_mark.h"

namespace kinetra {

// fGases is dereferenced while the members are made, so the main window must exist by then.
TfMeasurements::TfMeasurements(Application& app)
    : Form(app, "fMeasurements", KT_TEXT("Kinetra", "Measurements"), 60, 60, 1150, 420),
      mViewMeasurements(*fGases, *this, "mViewMeasurements", KT_TEXT("Kinetra", "Measurements"),
                        "Ctrl+M"),
      Texts(EnglishTexts()) {
    // EnglishTexts leaves the law names empty; they are taken from the main window.
    Texts.LawNames = LawNamesOf(*fGases);
}

void TfMeasurements::btRecordClick() {
    TfGases& g = *fGases;
    // A read-out awaiting Calculate shows a value of another state: the row would be no
    // measurement of anything.
    if (const Edit* waiting = g.Readouts.FirstAwaitingReadOut()) {
        const char* next = g.rbIdeal.Checked()
                               ? KT_TEXT("Kinetra", "Press Calculate first.")
                               : KT_TEXT("Kinetra", "Move a slider first: that works them out by "
                                                    "this law.");
        g.Trace.Refuse(std::string(KT_TEXT("Kinetra", "Nothing was recorded: the values in grey "
                                                      "are not worked out yet.")) +
                           "\n" + next,
                       waiting->Name);
        return;
    }
    // ShownReadouts holds the rounded values last written to the read-outs, so the row agrees with
    // the screen. The history is told after the row is added, whereas for a removal it is told
    // before the rows go.
    Table.Add(SelectedLaw(g), g.ShownReadouts);
    History.Recorded(Table);
}

void TfMeasurements::DeleteRows(const std::vector<std::size_t>& rows) {
    // Counts each row once and skips indices past the end, as Remove does, so the question names
    // the true number: {2, 2, 9} in a table of five asks about one row at most.
    std::vector<bool> counted(Table.Rows().size(), false);
    std::size_t unsaved = 0;
    for (std::size_t i : rows) {
        if (i >= counted.size() || counted[i]) continue;
        counted[i] = true;
        if (!Table.Rows()[i].Saved) ++unsaved;
    }
    // Refusing returns before the history is touched, so no undo step arises for a deletion that
    // did not happen. With no handler set the rows go unasked.
    if (unsaved > 0 && OnAskDelete && !OnAskDelete(unsaved)) return;
    History.Removing(Table, rows);
    Table.Remove(rows);
}

void TfMeasurements::btClearClick() {
    if (Table.Unsaved() > 0 && OnAskClear && !OnAskClear()) return;
    // Must come before Clear, while the table still holds the rows to bring back.
    History.Clearing(Table);
    Table.Clear();
}

std::string TfMeasurements::CopyText(const std::vector<std::size_t>& rows) const {
    return TabSeparated(Table, rows, fGases->DecimalSeparator, Texts);
}

bool TfMeasurements::btSaveClick() {
    if (!OnSave) return false;
    CsvFiles files{Csv(Table, Texts, CsvKind::Comma), {}};
    if (fGases->DecimalSeparator == ",") files.semicolon = Csv(Table, Texts, CsvKind::Semicolon);
    if (!OnSave(files)) return false;
    // Reached only once OnSave reports success; marking earlier would let CloseQuery pass over
    // rows that no file holds.
    Table.MarkSaved();
    return true;
}

bool TfMeasurements::CloseQuery() {
    // With no handler to ask, unsaved rows do not keep the window open.
    if (Table.Unsaved() == 0 || !OnAskSave) return true;
    switch (OnAskSave()) {
    // A save that fails or is called off returns false, so the window stays open and the rows are
    // kept.
    case SaveAnswer::Save: return btSaveClick();
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: break;
    }
    return false;
}

}  // namespace kinetra
