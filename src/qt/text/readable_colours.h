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

// colour as it shows over background: its alpha blended in, opaque.
QColor Over(const QColor& colour, const QColor& background);

// colour itself when it reaches ratio against background; otherwise colour mixed with black
// (on a light background) or white (on a dark one), by the least share that reaches it.
QColor ReadableOn(const QColor& colour, const QColor& background, double ratio);

// The colour of a focus indicator on background: the palette's highlight, darkened or
// lightened to the 3:1 that a focus indicator needs against what lies beside it.
QColor FocusColourOn(const QPalette& palette, const QColor& background);

// Keeps the application's selection colour (selected rows and items, the menu's highlight)
// dark or light enough for the selected text on it to read at 4.5:1, now and whenever the
// desktop's palette changes; every other colour stays the desktop's.
void KeepSelectionReadable();

// Black or white, whichever stands out more on background.
QColor ReadableTextOn(const QColor& background);

// Keeps w's backgroundRole at the logic's background colour and its textRole at a colour that
// reads on it: for an RGB background black or white, for the form background the desktop's
// window colours, now and after every change of the desktop's palette. A Default background
// leaves both roles to the desktop's palette.
void KeepReadable(QWidget& w, const Color& background, QPalette::ColorRole backgroundRole,
                  QPalette::ColorRole textRole);

}  // namespace kinetra
