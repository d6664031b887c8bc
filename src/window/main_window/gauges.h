// The thermometer and the barometer beside the molecule box: each bar drawn for its value.
#pragma once

namespace kinetra {

class Shape;

// Redraw the thermometer's bar for a temperature (K) and the barometer's bar for a pressure
// (kPa); height and top are rounded separately. A value beyond the scale fills it in red.
void DrawThermometer(Shape& bar, double temperature);
void DrawBarometer(Shape& bar, double pressure);

}  // namespace kinetra
