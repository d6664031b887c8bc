// The quantities that the main window shows, in one table: each read-out's name, unit,
// decimals, property and accessible name, and for the five that a slider sets, the slider,
// its caption, its scale and its range.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "gas_laws.h"
#include "gas_state.h"
#include "law_table.h"
#include "readouts.h"

namespace kinetra {

class Edit;
class Label;
class TrackBar;
class TfGases;

// The ten read-outs, in the order of ReadoutValues and of the records' columns.
enum class Readout {
    Volume, Pressure, PressureATM, Temperature, TemperatureC, Gas, Gas1, Gas2, Pressure1,
    Pressure2
};
inline constexpr std::size_t kReadoutCount = 10;

// A slider's ends, in positions.
struct PositionRange {
    int min, max;
};

// The sliders' ranges at start: 10 … 80 L, 0.28 … 2.24 atm, −197 … 702 °C (the widest that
// a law gives the temperature), and the gases' amounts that the gas model splits within.
inline constexpr PositionRange VolumePositions{100, 800};
inline constexpr PositionRange PressurePositions{28, 224};
inline constexpr PositionRange TemperaturePositions{-197, 702};
inline constexpr PositionRange Gas1Positions{Gas1Amounts.lowest, Gas1Amounts.highest};
inline constexpr PositionRange Gas2Positions{Gas2Amounts.lowest, Gas2Amounts.highest};

// How the slider's unit follows from the gas state's (L, kPa, K, mol): the pressure slider
// counts atmospheres, the temperature slider degrees Celsius.
enum class SliderUnit { Same, Atmospheres, Celsius };

// A slider that sets a quantity: its position is the value in the slider's unit (the unit of
// its read-out) times positionsPerUnit.
struct SliderScale {
    TrackBar TfGases::*slider;
    Label TfGases::*caption;  // red while a computed value lies beyond the slider
    double GasState::*state;  // the value it sets
    SliderUnit unit;
    int positionsPerUnit;
    PositionRange range;  // at start
};

struct ShownQuantity {
    Readout readout;
    const char* name;  // the records' column name, marked for translation
    const char* unit;  // the same in every language
    int decimals;      // the read-out's rounding
    Property property;  // the read-outs of one property await a calculation together
    Edit TfGases::*edit;
    double ReadoutValues::*value;
    std::string ReadoutTexts::*text;
    const char* accessibleName;  // the read-out's and its slider's, English, marked
    std::optional<SliderScale> slider;
};

// In the order of Readout.
extern const std::array<ShownQuantity, kReadoutCount> Quantities;
inline const ShownQuantity& QuantityOf(Readout r) {
    return Quantities[static_cast<std::size_t>(r)];
}
// The scale of a read-out's slider; only for the five read-outs that have one.
inline const SliderScale& ScaleOf(Readout r) { return *QuantityOf(r).slider; }

// The value in the state's unit that a slider's position stands for: the position over its
// positions per unit, then kPa from atm or K from °C.
double SliderReading(const SliderScale& scale, int position);
// The position that stands for a value in the state's unit, unbounded. Throws FloatError
// when the scaled value leaves the int64 range.
std::int64_t SliderPosition(const SliderScale& scale, double value);

}  // namespace kinetra
