// The main window module's shared operations; each acts on the one main window, fGases.
#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>
#include <vector>

namespace kinetra {

class Shape;

// Writes the ten read-outs of the state, rounded, with the window's decimal separator.
// Throws FloatError when a scaled value leaves the int64 range.
void DisplayValues(double volume, double pressure, double temperature, double quantity,
                   double quantity1, double quantity2);

// Place a slider for a computed value (L, kPa, K, mol) and colour its label red when the
// value lies two or more steps beyond the slider's range. Moving the slider runs its
// change handler nested.
void SetVolumeTrackBar(double volume);
void SetPressureTrackBar(double pressure);
void SetTemperatureTrackBar(double temperature, int lowerCelsius, int upperCelsius);
void SetGasTrackBar(double quantity, int gas);  // gas 1, or any other value for gas 2

// Places a slider for a computed value through place, then puts the value back: the slider's
// handler runs nested and stores its own reading of the slider, which is coarser than the
// computed value, into the same field.
template <class Place>
void PlaceKeeping(double& value, Place&& place) {
    const double saved = value;
    place(value);
    value = saved;
}

// Redraw the thermometer bar for a temperature (K) and the barometer bar for a pressure (kPa).
void DrawThermometer(double temperature);
void DrawBarometer(double pressure);

// Scatters one circle per 0.01 mol over a box sized by the volume (L), or shows the
// overflow picture when the box or the count cannot be drawn.
void DrawMolecules(double volume, double quantity1, double quantity2, std::int32_t& lastMolecule1,
                   std::int32_t& lastMolecule2);
// Makes circle a new circle of gas 1, or of gas 2 for any other value, with that gas's size
// and fill, at the window's origin; serial is its place in the stacking order of the window's
// shapes. The record is circle's own if it has one, else one that ResizeMolecules took off
// the box, else a new one: circles come and go by the hundred as the amounts change, and
// freeing and allocating their records each time strews the heap with holes.
void MakeMolecule(std::unique_ptr<Shape>& circle, int gas, std::uint64_t serial);
// Makes list count circles long: the circles past count are taken off the box and their
// records kept for MakeMolecule; new places are empty.
void ResizeMolecules(std::vector<std::unique_ptr<Shape>>& list, std::size_t count);

// Set the enabled states of tbVolume, tbPressure, tbTemperature, tbGas1, tbGas2.
void EnableTrackBars(bool volume, bool pressure, bool temperature, bool gas1, bool gas2);
// Refill cbResult with the names of the flagged properties, nothing selected.
void SetResultChoices(bool volume, bool pressure, bool temperature, bool gas1, bool gas2);

// Standard conditions into the six values, the read-outs and the five sliders.
void ResetToSTP(double& volume, double& pressure, double& temperature, double& quantity,
                double& quantity1, double& quantity2);

}  // namespace kinetra
