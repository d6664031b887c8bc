// The pictures compiled into the program: the application icon and the overflow sign.
#pragma once

#include <string>

#include <QIcon>
#include <QPixmap>

namespace kinetra {

// Registers the compiled-in pictures; call once before the first picture is read.
void InitArtwork();

// The windows' icon, at the resources' sizes up to 64 pixels; an empty icon without them.
QIcon ApplicationIcon();

// The picture that an Image control names ("overflow"); a null pixmap when it is missing.
QPixmap PictureNamed(const std::string& name);

// The same picture for a place of size view pixels on a screen of the given pixel ratio:
// the design image where its pixels match, else reduced smoothly from the smallest image the
// resources carry that is at least as large, so it is never a stretched small bitmap where a
// larger one exists.
QPixmap PictureNamed(const std::string& name, QSize size, qreal ratio);

}  // namespace kinetra
