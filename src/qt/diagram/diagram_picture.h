// The diagram as a picture for a worksheet: on the clipboard, or saved as PNG or SVG.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kinetra {

class DiagramCanvas;

// The diagram drawn anew at width pixels across (the canvas's own width when 0 or less),
// its height in the canvas's proportion, on a white ground: every line and text is drawn
// at that size rather than scaled from the screen's picture.
QImage DiagramImage(DiagramCanvas& canvas, int width);
// The same as an SVG document, its lines and texts as vectors.
QByteArray DiagramSvg(DiagramCanvas& canvas, int width, const QString& title);

// Writes bytes to path whole or not at all; empty on success, else the reason.
QString WritePicture(const QString& path, const QByteArray& bytes);

}  // namespace kinetra
