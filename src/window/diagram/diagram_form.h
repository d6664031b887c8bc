// The forms a law's diagram is drawn in: which quantities stand on its two axes.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "laws.h"
#include "readouts.h"
#include "record_texts.h"

namespace kinetra {

struct GasState;

struct PlotPoint {
    double X, Y;
    bool operator==(const PlotPoint&) const = default;
};

// Each form's axes, horizontal first. The straight-line forms put a law on a line: Boyle's
// law through the origin against 1/V, the ideal gas law with the gas constant as slope.
enum class DiagramForm {
    PressureVolume,         // P against V: Boyle's isotherm
    PressureInverseVolume,  // P against 1/V
    PressureKelvin,         // P against T in K
    PressureCelsius,        // P against T in °C
    VolumeKelvin,           // V against T in K
    VolumeCelsius,          // V against T in °C
    VolumeAmount,           // V against the total amount
    ProductAgainstAmountTemperature,  // P·V against n·T
};
static_assert(kFormCount == 8, "RecordTexts names each form");

// The forms a law can be drawn in; the first is the one each law starts with.
const std::vector<DiagramForm>& FormsOf(Law law);
// The form's name in the window's choice, in texts' language.
const std::string& FormName(DiagramForm form, const RecordTexts& texts);
// Whether the horizontal axis is a temperature, drawn down to absolute zero.
bool TemperatureForm(DiagramForm form);
// Whether the law's line in this form runs through the origin, so the axes start at zero.
bool OriginForm(DiagramForm form);

// The axis quantities of a form as the diagram titles them: a read-out column, or one of the
// products and the reciprocal that only the straight-line forms show.
enum class AxisQuantity {
    Volume, Pressure, Kelvin, Celsius, Amount, InverseVolume, PressureVolume, AmountTemperature
};
AxisQuantity XQuantity(DiagramForm form);
AxisQuantity YQuantity(DiagramForm form);
// The axis title: the quantity and its unit in brackets.
std::string AxisTitle(AxisQuantity quantity, const RecordTexts& texts);
// The read-out decimals of a quantity that has a read-out of its own; 3 for the others.
int AxisDecimals(AxisQuantity quantity);

// A recorded row's place in the form: its values as the read-outs showed them, the products
// and the reciprocal worked out from those.
PlotPoint FormPoint(DiagramForm form, const ReadoutValues& values);
// The present state's place in the form, from its unrounded values.
PlotPoint FormPoint(DiagramForm form, const GasState& state);

// The form chosen for each law's diagram, kept for the run.
struct DiagramForms {
    std::array<std::size_t, kLawCount> Chosen{};  // index into FormsOf(law)
    DiagramForm Of(Law law) const;
    // Chooses the law's form by its index in FormsOf(law); an index beyond them is ignored.
    void Choose(Law law, std::size_t index);
};

}  // namespace kinetra
