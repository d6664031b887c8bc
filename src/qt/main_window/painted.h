// What one painted control puts on the canvas, read from the window logic at a refresh.
#pragma once

#include <QRect>

#include <string>

#include "color.h"
#include "control.h"
#include "shape.h"
#include "zoom.h"

namespace kinetra {

// Two equal records paint the same pixels; the canvas paints from these, never from the
// controls themselves, so what it painted is always what it compared.
struct PaintedRecord {
    // In view pixels: empty when the control paints nothing (hidden, or no width or height).
    QRect bounds;
    int outline = 1;  // view pixels: a shape's one-pixel outline at the zoom
    ControlKind kind = ControlKind::Shape;
    Shape::Form form = Shape::Form::Rectangle;
    Color brush, pen;     // shapes
    std::string picture;  // images
    friend bool operator==(const PaintedRecord&, const PaintedRecord&) = default;
};

// The record of a shape or an image as it stands, at zoom: a rectangle or picture by its
// mapped edges, a circle at its mapped corner with its mapped size, so that all circles of a
// gas look alike.
PaintedRecord RecordOf(const Control& c, const Zoom& zoom = Zoom());

}  // namespace kinetra
