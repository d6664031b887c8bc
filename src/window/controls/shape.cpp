// Shape records.
#include "shape.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kinetra {

// Keeps a shape's computed place and height within int, and saves its fill with the common state.
// SetHeight and SetTop take 64-bit values, so that callers need not narrow them first.
Shape::Shape(std::string name, int left, int top, int width, int height)
    : Control(ControlKind::Shape, std::move(name), left, top, width, height) {}

namespace {
int Saturate(std::int64_t v) {
    // Clamps before the cast: with a 32-bit int, 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
}  // namespace

void Shape::SetHeight(std::int64_t height) { Height = Saturate(height < 0 ? 0 : height); }

void Shape::SetTop(std::int64_t top) { Top = Saturate(top); }

void Shape::Save(ControlState& s) const { Control::Save(s); s.colour = Brush; }
void Shape::Restore(const ControlState& s) { Control::Restore(s); Brush = s.colour; }

}  // namespace kinetra
