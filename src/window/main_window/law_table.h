// The five law modes in one table, read by the law handlers and by the slider handlers.
#pragma once

#include <array>
#include <optional>
#include <utility>

namespace kinetra {

class RadioButton;
class TfGases;

// The four properties of the gas, in the order of cbResult's full list (ResultNames).
enum class Property { Volume, Pressure, Temperature, Quantity };

// The ends of the temperature slider, in °C.
struct CelsiusRange {
    int lower, upper;
};

struct LawMode {
    RadioButton TfGases::*button;  // the law's radio button
    const char* statement;
    const char* description;  // two lines are separated by one carriage return; each line
                              // is marked for translation on its own
    // The two properties that the law relates while the others are held: their sliders are
    // the ones the pupil may move, and moving one computes the other. The combined law has
    // none: the pupil picks a property in cbResult and presses Calculate.
    std::optional<std::pair<Property, Property>> related;
    // The temperature slider's range under this law, set when the law is chosen and used
    // whenever the law computes a temperature; a law without one leaves the range alone.
    std::optional<CelsiusRange> temperatureRange;
};

// Boyle, Amontons, Charles, Avogadro, then the combined law, in the order of their buttons.
extern const std::array<LawMode, 5> LawModes;
inline const LawMode& CombinedLaw() { return LawModes[4]; }

// The mode of the checked law button, or nullptr when none is checked.
const LawMode* CheckedLaw(const TfGases& form);

// Whether the law lets the pupil move p's slider (both gas sliders for the quantity).
bool IsFree(const LawMode& law, Property p);

// The property that moving p's slider computes under the law, if any.
std::optional<Property> Coupled(const LawMode& law, Property moved);

}  // namespace kinetra
