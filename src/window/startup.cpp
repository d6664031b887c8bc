// Start-up state and File › Reset: standard conditions, and the slider chains they set off.
#include "gases.h"
#include "gases_ops.h"
#include "random_source.h"

namespace kinetra {

void ResetToSTP(double& volume, double& pressure, double& temperature, double& quantity,
                double& quantity1, double& quantity2) {
    volume = StandardVolume;
    pressure = StandardPressure;
    temperature = StandardTemperature;
    quantity = StandardQuantity;
    quantity1 = StandardQuantity1;
    quantity2 = StandardQuantity2;
    DisplayValues(volume, pressure, temperature, quantity, quantity1, quantity2);
    // A slider that stands elsewhere runs its handler here, which recomputes by the law.
    TfGases& f = *fGases;
    f.tbVolume.SetPosition(224);
    f.tbPressure.SetPosition(100);
    f.tbTemperature.SetPosition(0);
    f.tbGas1.SetPosition(90);
    f.tbGas2.SetPosition(10);
}

void TfGases::FormCreate() {
    lastMolecule1_ = -1;
    lastMolecule2_ = -1;
    ResetToSTP(gas_.Volume, gas_.Pressure, gas_.Temperature, gas_.Quantity, gas_.Quantity1,
               gas_.Quantity2);
    rbIdeal.SetChecked(true);
    DrawMolecules(gas_.Volume, gas_.Quantity1, gas_.Quantity2, lastMolecule1_, lastMolecule2_);
    DrawThermometer(gas_.Temperature);
    DrawBarometer(gas_.Pressure);
    SetResultChoices(true, true, true, true, true);
    EnableTrackBars(false, false, false, false, false);
    btCalc.Visible = true;
    btCalc.Enabled = false;
    // The first layout above came from the generator's fixed initial state.
    Randomize();
}

void TfGases::mFileResetClick() {
    ResetToSTP(gas_.Volume, gas_.Pressure, gas_.Temperature, gas_.Quantity, gas_.Quantity1,
               gas_.Quantity2);
    DrawMolecules(gas_.Volume, gas_.Quantity1, gas_.Quantity2, lastMolecule1_, lastMolecule2_);
    DrawThermometer(gas_.Temperature);
    DrawBarometer(gas_.Pressure);
}

}  // namespace kinetra
