// Text that stays readable where the design fixes a background colour, whatever the desktop's
// palette: a fixed background brings its own text colour with it.
#pragma once

#include <QColor>
#include <QPalette>

#include "color.h"

class QWidget;

namespace kinetra {

// The relative luminance of a colour as the WCAG defines it, 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);

// The WCAG contrast ratio of two colours, 1 (none) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more on background.
QColor ReadableTextOn(const QColor& background);

// Keeps w's backgroundRole at the logic's background colour and its textRole at a colour that
// reads on it: for an RGB background black or white, for the form background the desktop's
// window colours, now and after every change of the desktop's palette. A Default background
// leaves both roles to the desktop's palette.
void KeepReadable(QWidget& w, const Color& background, QPalette::ColorRole backgroundRole,
                  QPalette::ColorRole textRole);

}  // namespace kinetra
