// A font made narrower, then smaller, until what a widget shows in it fits its room.
#pragma once

#include <functional>

#include <QFont>

class QWidget;

namespace kinetra {

inline constexpr int kMinFitStretch = 75;    // percent of the normal width of the letters
inline constexpr int kMinFitPixelSize = 9;   // the smallest character height, design pixels

// Gives w the font start and, while needed() is more than room, fonts with narrower letters,
// then at the narrowest a smaller size, down to kMinFitPixelSize times scale (the zoom's
// factor); the last stays where even that does not fit. needed is measured in w's present
// font, in the units of room; it need not be a width, but the first narrower letters are
// guessed from the share of room in it, as the width of letters follows their stretch.
// Returns whether it fits.
bool NarrowFont(QWidget& w, QFont start, int room, double scale,
                const std::function<int()>& needed);

}  // namespace kinetra
