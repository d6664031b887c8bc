// The table of the shown quantities, and the sliders' scales between positions and values.
#include "quantities.h"

#include "checked.h"
#include "constants.h"
#include "gases.h"
#include "text_mark.h"

namespace kinetra {

namespace {

using G = TfGases;
using P = Property;
using R = Readout;
using V = ReadoutValues;
using T = ReadoutTexts;

}  // namespace

// Each row joins a read-out to its edit field, value and text, and the two functions below convert
// through the row's SliderScale. A property shown in two units has two rows but a slider in only
// one of them: pressure in the atm row, temperature in the Celsius row. The slider's state member
// still points at the kPa or K field, hence the conversions. Being constexpr lets the assertion
// below read the rows while compiling.
constexpr std::array<ShownQuantity, kReadoutCount> Quantities{{
    {R::Volume, KT_TEXT("Kinetra", "Volume"), "L", 1, P::Volume, &G::edVolume, &V::Volume,
     &T::Volume, KT_TEXT("Kinetra", "Volume in litres"),
     SliderScale{&G::tbVolume, &G::laVolume, &GasState::Volume, SliderUnit::Same, 10,
                 VolumePositions}},
    {R::Pressure, KT_TEXT("Kinetra", "Pressure"), "kPa", 3, P::Pressure, &G::edPressure,
     &V::Pressure, &T::Pressure, KT_TEXT("Kinetra", "Pressure in kilopascals"), std::nullopt},
    {R::PressureATM, KT_TEXT("Kinetra", "Pressure"), "atm", 2, P::Pressure, &G::edPressureATM,
     &V::PressureATM, &T::PressureATM, KT_TEXT("Kinetra", "Pressure in atmospheres"),
     SliderScale{&G::tbPressure, &G::laPressure, &GasState::Pressure, SliderUnit::Atmospheres,
                 100, PressurePositions}},
    {R::Temperature, KT_TEXT("Kinetra", "Temperature"), "K", 3, P::Temperature,
     &G::edTemperature, &V::Temperature, &T::Temperature,
     KT_TEXT("Kinetra", "Temperature in kelvin"), std::nullopt},
    {R::TemperatureC, KT_TEXT("Kinetra", "Temperature"), "\u00b0" "C", 2, P::Temperature,
     &G::edTemperatureC, &V::TemperatureC, &T::TemperatureC,
     KT_TEXT("Kinetra", "Temperature in degrees Celsius"),
     SliderScale{&G::tbTemperature, &G::laTemperature, &GasState::Temperature,
                 SliderUnit::Celsius, 1, TemperaturePositions}},
    {R::Gas, KT_TEXT("Kinetra", "Total gas"), "mol", 2, P::Quantity, &G::edGas, &V::Gas, &T::Gas,
     KT_TEXT("Kinetra", "Total gas in moles"), std::nullopt},
    {R::Gas1, KT_TEXT("Kinetra", "Gas 1"), "mol", 2, P::Quantity, &G::edGas1, &V::Gas1, &T::Gas1,
     KT_TEXT("Kinetra", "Gas 1 (blue) in moles"),
     SliderScale{&G::tbGas1, &G::laGas1, &GasState::Quantity1, SliderUnit::Same, AmountSteps,
                 Gas1Positions}},
    {R::Gas2, KT_TEXT("Kinetra", "Gas 2"), "mol", 2, P::Quantity, &G::edGas2, &V::Gas2, &T::Gas2,
     KT_TEXT("Kinetra", "Gas 2 (green) in moles"),
     SliderScale{&G::tbGas2, &G::laGas2, &GasState::Quantity2, SliderUnit::Same, AmountSteps,
                 Gas2Positions}},
    // The partial pressures are pressures: they await a calculation of the pressure.
    {R::Pressure1, KT_TEXT("Kinetra", "Gas 1 pressure"), "kPa", 3, P::Pressure, &G::edPressure1,
     &V::Pressure1, &T::Pressure1, KT_TEXT("Kinetra", "Partial pressure of gas 1 in kilopascals"),
     std::nullopt},
    {R::Pressure2, KT_TEXT("Kinetra", "Gas 2 pressure"), "kPa", 3, P::Pressure, &G::edPressure2,
     &V::Pressure2, &T::Pressure2, KT_TEXT("Kinetra", "Partial pressure of gas 2 in kilopascals"),
     std::nullopt},
}};

// QuantityOf finds a row by casting the Readout to an index, so a swapped row would silently show
// another quantity. A forgotten last row is caught as well: it would be zero-filled and so claim
// to be Readout::Volume.
static_assert([] {
    for (std::size_t i = 0; i < kReadoutCount; ++i) {
        if (Quantities[i].readout != Readout(i)) return false;
    }
    return true;
}(), "the rows follow Readout");

// For the volume slider, position 255 at 10 positions per litre gives 25.5 L; the divisor is made
// a double because integer division would give 25. Pressure position 224 gives 2.24 atm, which is
// then turned into kPa.
double SliderReading(const SliderScale& scale, int position) {
    // Divide first, then convert: the handlers' values depend on this order.
    const double value = position / static_cast<double>(scale.positionsPerUnit);
    // A new SliderUnit needs a case both here and in SliderPosition, or the two would stop being
    // inverses.
    switch (scale.unit) {
    case SliderUnit::Atmospheres: return value * KilopascalsPerAtmosphere;
    case SliderUnit::Celsius: return value + ZeroCelsius;
    case SliderUnit::Same: break;
    }
    return value;
}

// Undoes SliderReading up to rounding: 25.5 L gives position 255, and so does 25.53 L, so a value
// read back from its position may differ from the one placed. The result is not held to
// scale.range: 90 L gives 900 though the volume slider starts with a maximum of 800.
std::int64_t SliderPosition(const SliderScale& scale, double value) {
    // Convert first, then multiply: atm before hundredths of an atmosphere.
    double inUnit = value;
    // Same leaves inUnit as it was set, since litres and moles are already the slider's own units.
    switch (scale.unit) {
    case SliderUnit::Atmospheres: inUnit = Div(value, KilopascalsPerAtmosphere); break;
    case SliderUnit::Celsius: inUnit = Sub(value, ZeroCelsius); break;
    case SliderUnit::Same: break;
    }
    // The 64-bit result keeps a far-off value distinct: 300 million litres is position 3 billion,
    // which a 32-bit int could not hold.
    return Round(Mul(static_cast<double>(scale.positionsPerUnit), inUnit));
}

}  // namespace kinetra
