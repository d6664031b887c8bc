// Fonts made ahead with the glyphs of the texts they will show.
#pragma once

#include <QFont>
#include <QString>

#include <vector>

namespace kinetra {

// Makes each of fonts and has it draw characters as a widget at devicePixelRatio would, at
// each fraction of a pixel at which Qt keeps a glyph's picture apart, so that texts of those
// characters in those fonts later make no new glyphs. Qt keeps the glyphs of a font for as
// long as the program runs; made one by one as texts first need them, they would add to the
// memory all through a lesson. Draws off screen; nothing shown changes.
void MakeGlyphs(const std::vector<QFont>& fonts, const QString& characters, qreal devicePixelRatio);

}  // namespace kinetra
