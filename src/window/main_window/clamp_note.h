// A computed value that its slider could not show, and the pupil's words for an action that
// such a value made impossible.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "gas_state.h"
#include "law_table.h"
#include "text_mark.h"

namespace kinetra {

// A slider placed for a computed value that lies beyond its range: the slider stopped at
// its end and its handler read the end's value instead.
struct SliderClamp {
    Property property = Property::Volume;  // the property computed
    int gas = 0;            // for the amount, the gas whose slider stopped (1 or 2)
    double wanted = 0.0;    // the computed value: L, kPa, K, or that gas's mol
    double end = 0.0;       // the end the slider stopped at, in the same unit
    bool above = false;     // beyond the upper end, else below the lower one
    GasState state{};       // the gas as the value was computed from it
    std::optional<Property> moved;  // the pupil's slider, when a slider move set it off
};

// The sentences of a clamp note, filled with read-out numbers (the units are in the words):
// for each property the value beyond the upper end, then below the lower one.
inline constexpr std::array<const char*, 10> ClampNoteTexts{
    KT_TEXT("Kinetra", "At %1 atm and %2 \u00b0" "C, %3 mol would need %4 L, more than the %5 L "
                       "the box holds."),
    KT_TEXT("Kinetra", "At %1 atm and %2 \u00b0" "C, %3 mol would need only %4 L, less than the "
                       "%5 L the box holds at least."),
    KT_TEXT("Kinetra", "In %1 L at %2 \u00b0" "C, %3 mol would press with %4 atm, more than the "
                       "%5 atm the pressure slider reaches."),
    KT_TEXT("Kinetra", "In %1 L at %2 \u00b0" "C, %3 mol would press with only %4 atm, less than "
                       "the %5 atm the pressure slider reaches."),
    KT_TEXT("Kinetra", "In %1 L at %2 atm, %3 mol would have to be %4 \u00b0" "C, hotter than the "
                       "%5 \u00b0" "C the temperature slider reaches."),
    KT_TEXT("Kinetra", "In %1 L at %2 atm, %3 mol would have to be %4 \u00b0" "C, colder than the "
                       "%5 \u00b0" "C the temperature slider reaches."),
    KT_TEXT("Kinetra", "In %1 L at %2 atm and %3 \u00b0" "C there would be %4 mol of gas, more "
                       "than the %5 mol the two gas sliders hold."),
    KT_TEXT("Kinetra", "In %1 L at %2 atm and %3 \u00b0" "C there would be only %4 mol of gas, "
                       "less than the %5 mol the gas sliders hold at least."),
    KT_TEXT("Kinetra", "In %1 L at %2 atm and %3 \u00b0" "C, gas %4 would need %5 mol, more than "
                       "the %6 mol its slider holds."),
    KT_TEXT("Kinetra", "In %1 L at %2 atm and %3 \u00b0" "C, gas %4 would need %5 mol, less than "
                       "the %6 mol its slider holds at least."),
};

// Two lines: what the clamped property would have had to be, under which conditions, and
// the slider's end; then that the pupil's slider, or everything, stayed as it was. Numbers
// are rounded as the read-outs round them and written with the separator.
std::string ClampNote(const SliderClamp& clamp, std::string_view decimalSeparator);

}  // namespace kinetra
