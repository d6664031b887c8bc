// The face that the windows' layouts were drawn for, and what a caption does in another one.
#pragma once

#include <QFont>

namespace kinetra {

// The layouts were drawn for a compact sans face: font in the condensed sans face where it is
// installed, falling back to font's own family; a font in that face already is returned as
// it is.
QFont InDesignedFace(const QFont& font);

// Whether font asks for the designed face first, as InDesignedFace makes it.
bool IsDesignedFace(const QFont& font);

}  // namespace kinetra
