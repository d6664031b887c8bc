// The slider handlers and the calculation: each reads its slider, applies the selected law
// and redraws. Moving the coupled slider runs its handler nested, so every saved value
// lives in a local of its own run.
#include "checked.h"
#include "constants.h"
#include "gas_laws.h"
#include "gases.h"
#include "gases_ops.h"
#include "law_table.h"

namespace kinetra {

namespace {

// The molecule box shows the volume and the amounts; each gauge shows one property.
enum class Picture { Box, Barometer, Thermometer };

Picture PictureOf(Property p) {
    switch (p) {
    case Property::Pressure: return Picture::Barometer;
    case Property::Temperature: return Picture::Thermometer;
    case Property::Volume:
    case Property::Quantity: break;
    }
    return Picture::Box;
}

}  // namespace

void TfGases::ComputeAndPlace(Property p, const CelsiusRange& range) {
    GasState& g = gas_;
    switch (p) {
    case Property::Volume:
        g.Volume = CalcVolume(g.Pressure, g.Temperature, g.Quantity);
        PlaceKeeping(g.Volume, SetVolumeTrackBar);
        break;
    case Property::Pressure:
        g.Pressure = CalcPressure(g.Volume, g.Temperature, g.Quantity);
        PlaceKeeping(g.Pressure, SetPressureTrackBar);
        break;
    case Property::Temperature:
        g.Temperature = CalcTemperature(g.Volume, g.Pressure, g.Quantity);
        PlaceKeeping(g.Temperature, [&range](double t) {
            SetTemperatureTrackBar(t, range.lower, range.upper);
        });
        break;
    case Property::Quantity: {
        const double oldTotal = g.Quantity;
        g.Quantity = CalcQuantity(g.Volume, g.Pressure, g.Temperature);
        SplitGasQuantity(oldTotal, g.Quantity, g.Quantity1, g.Quantity2);
        // The total is neither saved nor restored: the gas handlers store into it.
        PlaceKeeping(g.Quantity1, [](double n) { SetGasTrackBar(n, 1); });
        PlaceKeeping(g.Quantity2, [](double n) { SetGasTrackBar(n, 2); });
        break;
    }
    }
}

void TfGases::DrawProperty(Property p) {
    switch (PictureOf(p)) {
    case Picture::Box:
        DrawMolecules(gas_.Volume, gas_.Quantity1, gas_.Quantity2, lastMolecule1_,
                      lastMolecule2_);
        break;
    case Picture::Barometer: DrawBarometer(gas_.Pressure); break;
    case Picture::Thermometer: DrawThermometer(gas_.Temperature); break;
    }
}

void TfGases::SliderMoved(Property moved, Label& label) {
    label.FontColor = clDefault;
    const LawMode* law = CheckedLaw(*this);
    if (const std::optional<Property> computed = law ? Coupled(*law, moved) : std::nullopt) {
        // Only a law that computes a temperature has a range of its own.
        ComputeAndPlace(*computed, law->temperatureRange.value_or(CelsiusRange{}));
        cbResult.SetText(ResultNames[int(*computed)]);
        cbResult.Enabled = false;
        // The moved property's picture is drawn below in any case.
        if (PictureOf(*computed) != PictureOf(moved)) DrawProperty(*computed);
    }
    DisplayValues(gas_.Volume, gas_.Pressure, gas_.Temperature, gas_.Quantity, gas_.Quantity1,
                  gas_.Quantity2);
    DrawProperty(moved);
}

void TfGases::tbVolumeChange() {
    gas_.Volume = tbVolume.Position() / 10.0;
    SliderMoved(Property::Volume, laVolume);
}

void TfGases::tbPressureChange() {
    // Hundredths of an atmosphere: divide first, then multiply.
    gas_.Pressure = (tbPressure.Position() / 100.0) * KilopascalsPerAtmosphere;
    SliderMoved(Property::Pressure, laPressure);
}

void TfGases::tbTemperatureChange() {
    gas_.Temperature = tbTemperature.Position() + ZeroCelsius;
    SliderMoved(Property::Temperature, laTemperature);
}

void TfGases::tbGas1Change() {
    gas_.Quantity1 = tbGas1.Position() / 100.0;
    gas_.Quantity = Add(gas_.Quantity1, gas_.Quantity2);
    SliderMoved(Property::Quantity, laGas1);
}

void TfGases::tbGas2Change() {
    gas_.Quantity2 = tbGas2.Position() / 100.0;
    gas_.Quantity = Add(gas_.Quantity1, gas_.Quantity2);
    SliderMoved(Property::Quantity, laGas2);
}

void TfGases::cbResultChange() {
    if (!rbIdeal.Checked()) return;
    const int i = cbResult.ItemIndex();
    EnableTrackBars(true, true, true, true, true);
    SetResultChoices(true, true, true, true, true);
    switch (i) {
        case 0: tbVolume.Enabled = false; break;
        case 1: tbPressure.Enabled = false; break;
        case 2: tbTemperature.Enabled = false; break;
        case 3:
            tbGas1.Enabled = false;
            tbGas2.Enabled = false;
            break;
        default: return;  // a pick always selects an item; nothing to show otherwise
    }
    cbResult.SetText(ResultNames[i]);
    btCalc.Enabled = true;
}

void TfGases::btCalcClick() {
    const int i = cbResult.ItemIndex();
    if (i >= 0 && i < int(ResultNames.size())) {
        // Calculate belongs to the combined law, whose temperature range applies.
        const Property p = Property(i);
        ComputeAndPlace(p, *CombinedLaw().temperatureRange);
        DrawProperty(p);
    }
    DisplayValues(gas_.Volume, gas_.Pressure, gas_.Temperature, gas_.Quantity, gas_.Quantity1,
                  gas_.Quantity2);
}

}  // namespace kinetra
