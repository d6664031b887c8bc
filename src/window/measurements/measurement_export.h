// The recorded measurements as text for a spreadsheet: pasted from the clipboard, or a file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "measurement_table.h"

namespace kinetra {

// The headings and law names come from texts, in the language shown.
//
// A heading line and then the given rows (indices, in the table's order; every row when none
// is given), columns separated by tabs, each line ended by a line feed. The numbers carry the
// read-outs' decimal separator, so that a spreadsheet in the user's language reads them as
// numbers.
std::string TabSeparated(const MeasurementTable& table, const std::vector<std::size_t>& rows,
                         std::string_view separator, const RecordTexts& texts);

// The two kinds of CSV file.
enum class CsvKind {
    Comma,      // commas between the fields and decimal points, whatever the user's language
    Semicolon,  // semicolons and decimal commas, which a spreadsheet in a language that writes
                // a decimal comma reads as numbers (it reads "101.325" there as 101325)
};

// Delimited values as in RFC 4180, in UTF-8 after a byte-order mark (without it spreadsheets
// take the file for their own default character set and show "Temperature (Â°C)"): a heading
// line naming each column with its unit, then one line per row, every line ended by CR LF.
// A field holding the delimiter, a quote or a line break is quoted.
std::string Csv(const MeasurementTable& table, const RecordTexts& texts,
                CsvKind kind = CsvKind::Comma);

}  // namespace kinetra
