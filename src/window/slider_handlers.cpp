// The slider handlers and the calculation: each reads its slider, applies the selected law
// and redraws. Moving the coupled slider runs its handler nested, so every saved value
// lives in a local of its own run.
#include "checked.h"
#include "gas_laws.h"
#include "gases.h"
#include "gases_ops.h"

namespace kinetra {

void TfGases::tbVolumeChange() {
    gas_.Volume = tbVolume.Position() / 10.0;
    laVolume.FontColor = clDefault;
    if (rbBoyle.Checked()) {
        gas_.Pressure = CalcPressure(gas_.Volume, gas_.Temperature, gas_.Quantity);
        const double saved = gas_.Pressure;
        SetPressureTrackBar(gas_.Pressure);
        gas_.Pressure = saved;
        cbResult.SetText(ResultNames[1]);
        cbResult.Enabled = false;
        DrawBarometer(gas_.Pressure);
    } else if (rbCharles.Checked()) {
        gas_.Temperature = CalcTemperature(gas_.Volume, gas_.Pressure, gas_.Quantity);
        const double saved = gas_.Temperature;
        SetTemperatureTrackBar(gas_.Temperature, -150, 702);
        gas_.Temperature = saved;
        cbResult.SetText(ResultNames[2]);
        cbResult.Enabled = false;
        DrawThermometer(gas_.Temperature);
    } else if (rbAvogadro.Checked()) {
        const double oldTotal = gas_.Quantity;
        gas_.Quantity = CalcQuantity(gas_.Volume, gas_.Pressure, gas_.Temperature);
        SplitGasQuantity(oldTotal, gas_.Quantity, gas_.Quantity1, gas_.Quantity2);
        // Quantity is neither saved nor restored: the gas handlers store into it.
        const double saved1 = gas_.Quantity1;
        SetGasTrackBar(gas_.Quantity1, 1);
        gas_.Quantity1 = saved1;
        const double saved2 = gas_.Quantity2;
        SetGasTrackBar(gas_.Quantity2, 2);
        gas_.Quantity2 = saved2;
        cbResult.SetText(ResultNames[3]);
        cbResult.Enabled = false;
    }
    DisplayValues(gas_.Volume, gas_.Pressure, gas_.Temperature, gas_.Quantity, gas_.Quantity1,
                  gas_.Quantity2);
    DrawMolecules(gas_.Volume, gas_.Quantity1, gas_.Quantity2, lastMolecule1_, lastMolecule2_);
}

void TfGases::tbPressureChange() {
    // Hundredths of an atmosphere: divide first, then multiply.
    gas_.Pressure = (tbPressure.Position() / 100.0) * 101.325;
    laPressure.FontColor = clDefault;
    if (rbBoyle.Checked()) {
        gas_.Volume = CalcVolume(gas_.Pressure, gas_.Temperature, gas_.Quantity);
        const double saved = gas_.Volume;
        SetVolumeTrackBar(gas_.Volume);
        gas_.Volume = saved;
        cbResult.SetText(ResultNames[0]);
        cbResult.Enabled = false;
        DrawMolecules(gas_.Volume, gas_.Quantity1, gas_.Quantity2, lastMolecule1_,
                      lastMolecule2_);
    } else if (rbAmontons.Checked()) {
        gas_.Temperature = CalcTemperature(gas_.Volume, gas_.Pressure, gas_.Quantity);
        const double saved = gas_.Temperature;
        SetTemperatureTrackBar(gas_.Temperature, -197, 338);
        gas_.Temperature = saved;
        cbResult.SetText(ResultNames[2]);
        cbResult.Enabled = false;
        DrawThermometer(gas_.Temperature);
    }
    DisplayValues(gas_.Volume, gas_.Pressure, gas_.Temperature, gas_.Quantity, gas_.Quantity1,
                  gas_.Quantity2);
    DrawBarometer(gas_.Pressure);
}

void TfGases::tbTemperatureChange() {
    gas_.Temperature = tbTemperature.Position() + 273.15;
    laTemperature.FontColor = clDefault;
    if (rbCharles.Checked()) {
        gas_.Volume = CalcVolume(gas_.Pressure, gas_.Temperature, gas_.Quantity);
        const double saved = gas_.Volume;
        SetVolumeTrackBar(gas_.Volume);
        gas_.Volume = saved;
        cbResult.SetText(ResultNames[0]);
        cbResult.Enabled = false;
        DrawMolecules(gas_.Volume, gas_.Quantity1, gas_.Quantity2, lastMolecule1_,
                      lastMolecule2_);
    } else if (rbAmontons.Checked()) {
        gas_.Pressure = CalcPressure(gas_.Volume, gas_.Temperature, gas_.Quantity);
        const double saved = gas_.Pressure;
        SetPressureTrackBar(gas_.Pressure);
        gas_.Pressure = saved;
        cbResult.SetText(ResultNames[1]);
        cbResult.Enabled = false;
        DrawBarometer(gas_.Pressure);
    }
    DisplayValues(gas_.Volume, gas_.Pressure, gas_.Temperature, gas_.Quantity, gas_.Quantity1,
                  gas_.Quantity2);
    DrawThermometer(gas_.Temperature);
}

void TfGases::GasSliderMoved(Label& label) {
    label.FontColor = clDefault;
    if (rbAvogadro.Checked()) {
        gas_.Volume = CalcVolume(gas_.Pressure, gas_.Temperature, gas_.Quantity);
        const double saved = gas_.Volume;
        SetVolumeTrackBar(gas_.Volume);
        gas_.Volume = saved;
        cbResult.SetText(ResultNames[0]);
        cbResult.Enabled = false;
    }
    DisplayValues(gas_.Volume, gas_.Pressure, gas_.Temperature, gas_.Quantity, gas_.Quantity1,
                  gas_.Quantity2);
    DrawMolecules(gas_.Volume, gas_.Quantity1, gas_.Quantity2, lastMolecule1_, lastMolecule2_);
}

void TfGases::tbGas1Change() {
    gas_.Quantity1 = tbGas1.Position() / 100.0;
    gas_.Quantity = Add(gas_.Quantity1, gas_.Quantity2);
    GasSliderMoved(laGas1);
}

void TfGases::tbGas2Change() {
    gas_.Quantity2 = tbGas2.Position() / 100.0;
    gas_.Quantity = Add(gas_.Quantity1, gas_.Quantity2);
    GasSliderMoved(laGas2);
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
    switch (cbResult.ItemIndex()) {
        case 0: {
            gas_.Volume = CalcVolume(gas_.Pressure, gas_.Temperature, gas_.Quantity);
            const double saved = gas_.Volume;
            SetVolumeTrackBar(gas_.Volume);
            gas_.Volume = saved;
            DrawMolecules(gas_.Volume, gas_.Quantity1, gas_.Quantity2, lastMolecule1_,
                          lastMolecule2_);
            break;
        }
        case 1: {
            gas_.Pressure = CalcPressure(gas_.Volume, gas_.Temperature, gas_.Quantity);
            const double saved = gas_.Pressure;
            SetPressureTrackBar(gas_.Pressure);
            gas_.Pressure = saved;
            DrawBarometer(gas_.Pressure);
            break;
        }
        case 2: {
            gas_.Temperature = CalcTemperature(gas_.Volume, gas_.Pressure, gas_.Quantity);
            const double saved = gas_.Temperature;
            SetTemperatureTrackBar(gas_.Temperature, -197, 702);
            gas_.Temperature = saved;
            DrawThermometer(gas_.Temperature);
            break;
        }
        case 3: {
            const double oldTotal = gas_.Quantity;
            gas_.Quantity = CalcQuantity(gas_.Volume, gas_.Pressure, gas_.Temperature);
            SplitGasQuantity(oldTotal, gas_.Quantity, gas_.Quantity1, gas_.Quantity2);
            const double saved1 = gas_.Quantity1;
            SetGasTrackBar(gas_.Quantity1, 1);
            gas_.Quantity1 = saved1;
            const double saved2 = gas_.Quantity2;
            SetGasTrackBar(gas_.Quantity2, 2);
            gas_.Quantity2 = saved2;
            DrawMolecules(gas_.Volume, gas_.Quantity1, gas_.Quantity2, lastMolecule1_,
                          lastMolecule2_);
            break;
        }
        default: break;
    }
    DisplayValues(gas_.Volume, gas_.Pressure, gas_.Temperature, gas_.Quantity, gas_.Quantity1,
                  gas_.Quantity2);
}

}  // namespace kinetra
