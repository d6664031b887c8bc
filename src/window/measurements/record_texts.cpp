// The English words of the measurements and the diagram, marked for translation.
#include "record_texts.h"

#include "gases.h"
#include "laws.h"
#include "text_mark.h"

namespace kinetra {

namespace {

struct ColumnText {
    const char* name;
    const char* unit;  // empty for a column without one
};

constexpr std::array<ColumnText, kColumnCount> kColumns{{
    {KT_TEXT("Kinetra", "No."), ""},
    {KT_TEXT("Kinetra", "Law"), ""},
    {KT_TEXT("Kinetra", "Volume"), "L"},
    {KT_TEXT("Kinetra", "Pressure"), "kPa"},
    {KT_TEXT("Kinetra", "Pressure"), "atm"},
    {KT_TEXT("Kinetra", "Temperature"), "K"},
    {KT_TEXT("Kinetra", "Temperature"), "\u00b0" "C"},
    {KT_TEXT("Kinetra", "Total gas"), "mol"},
    {KT_TEXT("Kinetra", "Gas 1"), "mol"},
    {KT_TEXT("Kinetra", "Gas 2"), "mol"},
    {KT_TEXT("Kinetra", "Gas 1 pressure"), "kPa"},
    {KT_TEXT("Kinetra", "Gas 2 pressure"), "kPa"},
}};

}  // namespace

RecordTexts EnglishTexts() {
    RecordTexts t;
    for (int c = 0; c < kColumnCount; ++c) t.ColumnNames[std::size_t(c)] = kColumns[std::size_t(c)].name;
    t.Title = KT_TEXT("Kinetra", "%1 at %2 and %3");
    t.Present = KT_TEXT("Kinetra", "Present state");
    t.PresentOutside = KT_TEXT("Kinetra", "Present state: %1, %2");
    t.Recorded = KT_TEXT("Kinetra", "Recorded measurements");
    return t;
}

std::array<std::string, kLawCount> LawNamesOf(const TfGases& gases) {
    std::array<std::string, kLawCount> names;
    for (Law law : {Law::Boyle, Law::Amontons, Law::Charles, Law::Avogadro, Law::Ideal}) {
        names[std::size_t(law)] = LawName(gases, law);
    }
    return names;
}

const char* ColumnUnit(Column column) { return kColumns[static_cast<std::size_t>(column)].unit; }

std::string ColumnTitle(Column column, const RecordTexts& texts) {
    const std::string& name = texts.ColumnNames[static_cast<std::size_t>(column)];
    const char* unit = ColumnUnit(column);
    if (*unit == '\0') return name;
    return name + " (" + unit + ")";
}

}  // namespace kinetra
