// Writing the measurement table as tab-separated text and as comma-separated values.
#include "measurement_export.h"

#include <algorithm>

namespace kinetra {

namespace {

// Asks field for each column in the order of Column, so the heading and the rows line up as long
// as both pass through here. The delimiter goes between fields, not after the last. Field texts
// are appended as they come: quoting is left to the caller.
template <class Field>
void AppendLine(std::string& out, char delimiter, std::string_view end, Field&& field) {
    for (int c = 0; c < kColumnCount; ++c) {
        if (c > 0) out += delimiter;
        out += field(static_cast<Column>(c));
    }
    out += end;
}

std::string CsvField(std::string text, char delimiter) {
    // Under CsvKind::Semicolon a decimal comma needs no quotes, since the comma is not the
    // delimiter there.
    if (text.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        // An inner quote is doubled: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

std::string TabSeparated(const MeasurementTable& table, const std::vector<std::size_t>& rows,
                         std::string_view separator, const RecordTexts& texts) {
    std::vector<std::size_t> chosen = rows;
    if (chosen.empty()) {
        for (std::size_t i = 0; i < table.Rows().size(); ++i) chosen.push_back(i);
    }
    // Sorting puts the rows in table order whatever order they were picked in, and lets unique
    // drop repeats, which it finds only side by side.
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());

    std::string out;
    AppendLine(out, '\t', "\n", [&texts](Column c) { return ColumnTitle(c, texts); });
    for (std::size_t i : chosen) {
        // The indices ascend, so the first one past the end means that the rest are too.
        if (i >= table.Rows().size()) break;
        const Measurement& row = table.Rows()[i];
        AppendLine(out, '\t', "\n",
                   [&](Column c) { return CellText(row, c, separator, texts); });
    }
    return out;
}

std::string Csv(const MeasurementTable& table, const RecordTexts& texts, CsvKind kind) {
    const char delimiter = kind == CsvKind::Comma ? ',' : ';';
    // The decimal separator must differ from the delimiter, or fractional numbers would have to be
    // quoted.
    const char* separator = kind == CsvKind::Comma ? "." : ",";
    std::string out = "\xef\xbb\xbf";  // the byte-order mark U+FEFF in UTF-8
    AppendLine(out, delimiter, "\r\n",
               [&](Column c) { return CsvField(ColumnTitle(c, texts), delimiter); });
    for (const Measurement& row : table.Rows()) {
        AppendLine(out, delimiter, "\r\n",
                   [&](Column c) { return CsvField(CellText(row, c, separator, texts), delimiter); });
    }
    return out;
}

}  // namespace kinetra
