// A font made narrower, then smaller, until what a widget shows in it fits its room.
#pragma once

#include <functional>

#include <QFont>

class QWidget;

namespace kinetra {

inline constexpr int kMinFitStretch = 75;    // percent of the normal width of the letters
inline constexpr int kMinFitPixelSize = 9;   // the smallest character height, design pixels

// What a fit may change of a font: the width of its letters first, then its size (for a text
// that has to fit a width), or only its size (a height).
enum class Narrowing { LettersThenSize, SizeOnly };

// Gives w the font start and, while needed() is more than room, fonts with narrower letters
// (unless SizeOnly), then at the narrowest a smaller size, down to kMinFitPixelSize times
// scale (the zoom's factor); the last stays where even that does not fit. needed is measured in w's present
// font, in the units of room. The first narrower letters are guessed from the share of room
// in needed, as a text's width follows the letters' stretch. Returns whether it fits.
bool NarrowFont(QWidget& w, QFont start, int room, double scale,
                const std::function<int()>& needed,
                Narrowing narrowing = Narrowing::LettersThenSize);

}  // namespace kinetra
