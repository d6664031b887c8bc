// DisplayValues: the ten read-outs written from the rounded state.
#include "gases.h"
#include "gases_ops.h"
#include "readouts.h"

namespace kinetra {

void DisplayValues(double volume, double pressure, double temperature, double quantity,
                   double quantity1, double quantity2) {
    // Everything is computed before the first edit is written, so an error leaves the
    // read-outs as they were.
    const ReadoutValues values =
        ComputeReadouts(volume, pressure, temperature, quantity, quantity1, quantity2);
    const ReadoutTexts t = FormatReadouts(values, fGases->DecimalSeparator);
    TfGases& f = *fGases;
    f.ShownReadouts = values;
    f.edPressure.Text = t.Pressure;
    f.edPressureATM.Text = t.PressureATM;
    f.edPressure1.Text = t.Pressure1;
    f.edPressure2.Text = t.Pressure2;
    f.edTemperature.Text = t.Temperature;
    f.edTemperatureC.Text = t.TemperatureC;
    f.edVolume.Text = t.Volume;
    f.edGas.Text = t.Gas;
    f.edGas1.Text = t.Gas1;
    f.edGas2.Text = t.Gas2;
}

}  // namespace kinetra
