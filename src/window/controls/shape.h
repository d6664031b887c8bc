// A painted rectangle or ellipse: a record that the view draws, not a widget of its own.
#pragma once

#include <cstdint>

#include "control.h"

namespace kinetra {

class Shape : public Control {
public:
    enum class Form { Rectangle, Ellipse };

    Shape(std::string name, int left, int top, int width, int height);

    // Like the toolkit's setter, a negative height is stored as 0.
    void SetHeight(std::int64_t height);
    // Positions computed far off the window saturate at the int range.
    void SetTop(std::int64_t top);
    // The fill besides what every control saves.
    void Save(ControlState& state) const override;
    void Restore(const ControlState& state) override;

    Form Kind = Form::Rectangle;
    Color Brush = clWhite;  // solid fill
    Color Pen = clBlack;    // one-pixel outline
    std::uint64_t Serial = 0;  // creation order among the window's painted shapes
};

}  // namespace kinetra
