// The large read-outs' window: the volume, the pressure, the temperature and the total amount
// in digits as large as the window lets them be, marked as the main window marks them.
#pragma once

#include <QWidget>

#include <array>
#include <cstddef>

#include "glyph_cache.h"
#include "large_layout.h"
#include "large_readouts.h"
#include "view.h"
#include "zoom.h"

class QFrame;
class QLabel;

namespace kinetra {

class Dispatcher;
class LargeValue;

class LargeReadoutsView final : public QWidget, public View {
public:
    // Builds the window, hidden, at its form's place and size; it shows what gases shows.
    LargeReadoutsView(TfLargeReadouts& form, const TfGases& gases, Dispatcher& dispatcher);

    // Takes the main window's texts and marks, sizing the digits anew only where a value no
    // longer fits or need not be smaller any more; shows or hides the window.
    void Sync() override;
    // Tells the logic whether the window is in front, for its menu key to toggle it.
    void Observe() override;
    // The margins, the gaps and the least size of the names follow the zoom; the digits follow
    // the window's size, which the zoom keeps in designed pixels.
    void ApplyZoom(const Zoom& zoom) override;
    bool UserSized() const override { return true; }

    // The character height of the digits, pixels.
    int DigitPixels() const { return layout_.pixelSize; }
    // The edit that shows the value of row (in the order of kLargeReadouts).
    LargeValue* Value(std::size_t row) const { return rows_[row].value; }
    QLabel* Unit(std::size_t row) const { return rows_[row].unit; }
    QLabel* Name(std::size_t row) const { return rows_[row].name; }
    // The box that holds a row's value and unit, framed while the value is out of range.
    QFrame* Box(std::size_t row) const { return rows_[row].box; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Row {
        QLabel* name;
        LargeValue* value;
        QLabel* unit;
        QFrame* box;
        LargeReadout shown;  // what the row shows now
    };

    void LayOut();
    // The value's font, colour, box and words for its marks, on the present palette.
    void ShowMarks(Row& row);
    // Whether a value's text is wider than its edit shows whole at the present font.
    bool TooWide(const Row& row) const;

    TfLargeReadouts& form_;
    const TfGases& gases_;
    GlyphCache glyphs_;  // the values' characters, shared by the four rows
    std::array<Row, kLargeReadouts.size()> rows_;
    LargeLayout layout_;
    bool sizedByValue_ = false;  // a value wider than its row's reference set the digits' size
    Zoom zoom_;
    WindowPresence presence_;
};

}  // namespace kinetra
