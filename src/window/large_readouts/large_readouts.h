// The large read-outs' window: the four state values, as the main window shows and marks
// them, in digits that the back of a classroom can read.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "form.h"
#include "quantities.h"
#include "view_menu_entry.h"

namespace kinetra {

class TfGases;

// The values it shows, in the order shown: volume, pressure, temperature, total amount, each
// in the unit of the gas state (L, kPa, K, mol).
inline constexpr std::array<Readout, 4> kLargeReadouts{Readout::Volume, Readout::Pressure,
                                                       Readout::Temperature, Readout::Gas};

// One value as the main window shows it now: nothing here is worked out anew.
struct LargeReadout {
    const ShownQuantity* quantity;  // its row in the table of quantities: name, unit, decimals
    std::string text;               // the main read-out's text
    bool awaiting = false;          // the main read-out awaits a calculation (greyed there)
    const char* awaitingHint = nullptr;  // why, and what brings it up to date; marked
    // A slider of the value's property stands at its end short of the value: its label in the
    // main window is red. For the total amount, either gas's slider.
    bool outOfRange = false;

    bool operator==(const LargeReadout&) const = default;
};

// The four values of kLargeReadouts as the main window's read-outs and slider labels show
// them at this moment.
std::array<LargeReadout, kLargeReadouts.size()> LargeReadoutsOf(const TfGases& gases);

class TfLargeReadouts : public Form {
public:
    // Created after the main window, whose View menu shows it.
    explicit TfLargeReadouts(Application& app);

    ViewMenuEntry mViewLargeReadouts;
};

}  // namespace kinetra
