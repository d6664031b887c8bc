// The words that the recorded measurements and the diagram are written with, in one place.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "laws.h"
#include "quantities.h"

namespace kinetra {

class TfGases;

// The table's columns, in the order shown, copied and saved: from Volume on, the read-outs'.
enum class Column {
    Number, Law, Volume, Pressure, PressureATM, Temperature, TemperatureC, Gas, Gas1, Gas2,
    Pressure1, Pressure2, KeptConstant, Constant
};
// The number and the law, a column for each read-out, then what the row's law keeps constant
// and its value.
inline constexpr int kColumnCount = 2 + static_cast<int>(kReadoutCount) + 2;
inline constexpr int kFormCount = 8;  // the diagram's forms (diagram_form.h)

// The read-out of a column from Volume to Pressure2: the columns follow the read-outs' order.
constexpr Readout ReadoutOf(Column column) {
    return static_cast<Readout>(static_cast<int>(column) - static_cast<int>(Column::Volume));
}

// The texts in the language shown: English as written here, until the view hands the window
// logic their translations. %1, %2 and %3 stand for the law's name and for values.
struct RecordTexts {
    std::array<std::string, kColumnCount> ColumnNames;  // the headings without their units
    std::array<std::string, kLawCount> LawNames;        // by Law, as the law buttons name them
    std::string Title;           // the diagram's: the law and the two values it holds
    std::string Present;         // the legend's entry for the present state
    std::string PresentOutside;  // the same, with the state's two values
    std::string Recorded;        // the legend's entry for the recorded rows
    std::array<std::string, kFormCount> FormNames;  // by DiagramForm, in the window's choice
    // The axis names of the straight-line forms, without their units.
    std::string InverseVolume, PressureVolume, AmountTemperature;
    // By Law: what a line fitted to the rows found, %1 its slope, %2 where it meets zero.
    std::array<std::string, kLawCount> Fits;
    std::string Held;        // rows at other held values: %1 and %2 those values
    std::string HeldFit;     // the same with %3 what their line found
    std::string MoreHeld;    // %1 further sets of held values, drawn alike
    std::string AbsoluteZero;  // the mark where the temperature axis meets 0 K
};

// Every text of texts, for translating them all in one place.
std::vector<std::string*> AllTexts(RecordTexts& texts);

// The English texts; the law names are left empty.
RecordTexts EnglishTexts();
// The laws' names as the main window's law buttons write them, without their blanks.
std::array<std::string, kLawCount> LawNamesOf(const TfGases& gases);

// The unit of a column's values, as the read-outs name it; empty for Number and Law. Units
// read the same in every language.
const char* ColumnUnit(Column column);
// A column's heading: its name, then its unit in brackets where it has one.
std::string ColumnTitle(Column column, const RecordTexts& texts);

}  // namespace kinetra
