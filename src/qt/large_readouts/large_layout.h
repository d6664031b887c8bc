// How large the large read-outs' digits can be in their window, and where each text stands.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace kinetra {

// One row's texts: the quantity's name, its value, the widest value the row is sized for
// whatever it shows (so that the digits keep their size as the value changes), and the unit.
struct LargeRowTexts {
    QString name, value, reference, unit;
};

// Where a row's parts stand: the name, the value's edit, the unit, and the box round the value
// and its unit that marks a value out of range.
struct LargeRowPlace {
    QRect name, value, unit, box;
};

// The room that the value's edit takes beside its text: its frame and Qt's margins.
struct EditChrome {
    int width = 0, height = 0;
};

// The rows one under the other, each with its name beside the value (the usual window, wider
// than high) or above it (a narrow window), whichever lets the digits be larger.
struct LargeLayout {
    int pixelSize = 0;  // the character height of the digits and units
    QFont digits;       // of the values and their units
    QFont names;        // of the names: smaller, never below the window's own font
    bool namesAbove = false;
    std::vector<LargeRowPlace> rows;
    int valueRoom = 0;  // the widest value text that each value's edit shows whole, pixels

    // Lays rows out in area with the largest digits for which every text shows whole, but
    // never smaller than base, the window's own font; gap (pixels) lies between the parts and
    // the rows, and boxLine is the width of the box's line.
    static LargeLayout Fit(const std::vector<LargeRowTexts>& rows, const QRect& area,
                           const QFont& base, EditChrome chrome, int gap, int boxLine);
    // The width of text in font as a large value paints it, a character at a time, and never
    // less than the font's measure of the whole text; pixels.
    static int TextWidth(const QFont& font, const QString& text);
    // The least size that rows need with the digits at base's size, the margin on each side.
    static QSize Least(const std::vector<LargeRowTexts>& rows, const QFont& base,
                       EditChrome chrome, int gap, int boxLine, int margin);
};

}  // namespace kinetra
