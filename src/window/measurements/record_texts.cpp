// The English words of the measurements and the diagram, marked for translation.
#include "record_texts.h"

#include "gases.h"
#include "laws.h"
#include "text_mark.h"

namespace kinetra {

// Fills every text but LawNames, which LawNamesOf supplies from the main window.
RecordTexts EnglishTexts() {
    RecordTexts t;
    // The number and the law, then the read-outs' names.
    t.ColumnNames[std::size_t(Column::Number)] = KT_TEXT("Kinetra", "No.");
    t.ColumnNames[std::size_t(Column::Law)] = KT_TEXT("Kinetra", "Law");
    // What the row's law keeps constant, with its unit, and its value: the unit differs from
    // law to law, so it stands in the row.
    t.ColumnNames[std::size_t(Column::KeptConstant)] = KT_TEXT("Kinetra", "Kept constant");
    t.ColumnNames[std::size_t(Column::Constant)] = KT_TEXT("Kinetra", "Constant");
    for (const ShownQuantity& q : Quantities) {
        // Relies on the read-out columns following Column::Volume in the same order as Readout: a
        // read-out numbered 2 gets the column two after Volume. A column put between them would
        // shift the headings.
        t.ColumnNames[std::size_t(Column::Volume) + std::size_t(q.readout)] = q.name;
    }
    t.Title = KT_TEXT("Kinetra", "%1 at %2 and %3");
    t.Present = KT_TEXT("Kinetra", "Present state");
    t.PresentOutside = KT_TEXT("Kinetra", "Present state: %1, %2");
    t.Recorded = KT_TEXT("Kinetra", "Recorded measurements");
    // The texts are told apart by position alone, so a new form must be put at the matching place
    // here.
    t.FormNames = {KT_TEXT("Kinetra", "P against V"),
                   KT_TEXT("Kinetra", "P against 1/V"),
                   KT_TEXT("Kinetra", "P against T in K"),
                   KT_TEXT("Kinetra", "P against T in \u00b0" "C"),
                   KT_TEXT("Kinetra", "V against T in K"),
                   KT_TEXT("Kinetra", "V against T in \u00b0" "C"),
                   KT_TEXT("Kinetra", "V against n"),
                   KT_TEXT("Kinetra", "P\u00b7V against n\u00b7T")};
    t.InverseVolume = KT_TEXT("Kinetra", "1/Volume");
    t.PressureVolume = KT_TEXT("Kinetra", "Pressure \u00d7 volume");
    t.AmountTemperature = KT_TEXT("Kinetra", "Total gas \u00d7 temperature");
    // Symbols and units alone read the same in every language and are not marked.
    t.Fits = {"P\u00b7V = %1 kPa\u00b7L",
              KT_TEXT("Kinetra", "P/T = %1 kPa/K; P = 0 at %2"),
              KT_TEXT("Kinetra", "V/T = %1 L/K; V = 0 at %2"),
              "V/n = %1 L/mol",
              "R = %1 kPa\u00b7L\u00b7mol\u207b\u00b9\u00b7K\u207b\u00b9"};
    // The places to fill are numbered, so a translation may put them in another order but must
    // keep each of them.
    t.Held = KT_TEXT("Kinetra", "At %1 and %2");
    t.HeldFit = KT_TEXT("Kinetra", "At %1 and %2: %3");
    t.MoreHeld = KT_TEXT("Kinetra", "%1 more at other held values");
    t.AbsoluteZero = KT_TEXT("Kinetra", "absolute zero");
    return t;
}

// The pointers lead into t itself, so writing through them changes its texts in place, and they
// hold only while t lives. LawNames is left out, as it comes from the main window. A text added to
// RecordTexts has to be listed here too, or callers that go through this list will miss it.
std::vector<std::string*> AllTexts(RecordTexts& t) {
    std::vector<std::string*> all{&t.Title, &t.Present, &t.PresentOutside, &t.Recorded,
                                  &t.InverseVolume, &t.PressureVolume, &t.AmountTemperature,
                                  &t.Held, &t.HeldFit, &t.MoreHeld, &t.AbsoluteZero};
    // The loops take references: the address of a copy would dangle after each turn.
    for (std::string& name : t.ColumnNames) all.push_back(&name);
    for (std::string& name : t.FormNames) all.push_back(&name);
    for (std::string& fit : t.Fits) all.push_back(&fit);
    return all;
}

std::array<std::string, kLawCount> LawNamesOf(const TfGases& gases) {
    std::array<std::string, kLawCount> names;
    for (Law law : {Law::Boyle, Law::Amontons, Law::Charles, Law::Avogadro, Law::Ideal}) {
        // Stored by the law's own value, which is how CellText looks a name up, so the order of
        // the list above does not matter.
        names[std::size_t(law)] = LawName(gases, law);
    }
    return names;
}

const char* ColumnUnit(Column column) {
    // The same four columns as in ColumnValue, kept away from ReadoutOf; the empty text tells
    // ColumnTitle to leave out the brackets.
    if (column == Column::Number || column == Column::Law || column == Column::KeptConstant ||
        column == Column::Constant) {
        return "";
    }
    return QuantityOf(ReadoutOf(column)).unit;
}

// The name follows the language of texts while the unit comes from the table of quantities, so a
// translated name must not carry a unit itself: "Temperature" with the unit "°C" gives
// "Temperature (°C)".
std::string ColumnTitle(Column column, const RecordTexts& texts) {
    const std::string& name = texts.ColumnNames[static_cast<std::size_t>(column)];
    const char* unit = ColumnUnit(column);
    if (*unit == '\0') return name;
    return name + " (" + unit + ")";
}

}  // namespace kinetra
