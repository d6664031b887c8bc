// What one user action changed, in the words the announcement channel speaks.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <string>

namespace kinetra {

class TfGases;

// What a pupil would notice change: the read-outs of the four properties as shown, the law,
// the pick and the number of recorded rows.
struct ActionSnapshot {
    // Volume in L, pressure in kPa and atm, temperature in K and °C, the total gas in mol.
    std::array<std::string, 6> readOuts;
    int law = -1;           // the checked law button's place among the five, -1 for none
    int pick = -1;          // the list's item index, -1 for none
    std::size_t rows = 0;   // recorded measurements
    int lastRow = 0;        // the newest row's number as the table shows it (deleted rows keep theirs)
};

// The state of form now, with rows recorded measurements, the newest numbered lastRow.
ActionSnapshot Snapshot(const TfGases& form, std::size_t rows, int lastRow);

// The announcement for an action on the widget named source (its object name; the menu bar,
// a key or nothing otherwise) that took the window from before to after: a new row's number,
// a new law's statement, a new pick, "Standard conditions" after a reset (a menu's command
// that changed a read-out), the property that
// Calculate computed, or the properties that a slider's law changed with it, each with its
// value in every unit its read-outs show, the units spoken as words. Empty when nothing that
// the pupil did not set directly changed.
QString SpokenChange(const ActionSnapshot& before, const ActionSnapshot& after,
                     const TfGases& form, const QString& source);

}  // namespace kinetra
