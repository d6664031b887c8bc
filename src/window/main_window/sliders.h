// The five sliders of the gas's properties with their captions: placed for computed values,
// enabled by the law.
#pragma once

namespace kinetra {

class TfGases;
enum class Readout;

// Places a slider for a computed value through place, then puts the value back: the slider's
// handler runs nested and stores its own reading of the slider, which is coarser than the
// computed value, into the same field.
template <class Place>
void PlaceKeeping(double& value, Place&& place) {
    const double saved = value;
    place(value);
    value = saved;
}

class GasSliders {
public:
    explicit GasSliders(TfGases& form) : f_(form) {}

    // Place a slider for a computed value (L, kPa, K, mol) and colour its caption red when the
    // value lies two or more steps beyond the slider's range. Moving the slider runs its
    // change handler nested.
    void SetVolumeTrackBar(double volume);
    void SetPressureTrackBar(double pressure);
    void SetTemperatureTrackBar(double temperature, int lowerCelsius, int upperCelsius);
    void SetGasTrackBar(double quantity, int gas);  // gas 1, or any other value for gas 2

    // The value that r's slider stands for, in the state's unit (L, kPa, K, mol).
    double Reading(Readout r) const;

    // Set the enabled states of tbVolume, tbPressure, tbTemperature, tbGas1, tbGas2.
    void EnableTrackBars(bool volume, bool pressure, bool temperature, bool gas1, bool gas2);

private:
    TfGases& f_;
};

}  // namespace kinetra
