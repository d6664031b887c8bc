// The laws at work in the window: switching to a law, and computing by it.
#pragma once

#include "law_table.h"

namespace kinetra {

struct GasState;
class TfGases;

class LawSwitch {
public:
    // gas is the window's gas state, which the computations write.
    LawSwitch(TfGases& form, GasState& gas) : f_(form), gas_(gas) {}

    // The steps every law handler runs with its law's mode, whether its button gained or lost
    // the check: the law's texts, the temperature slider's range, the sliders the pupil may
    // move and the properties that may be calculated.
    void ApplyLaw(const LawMode& law);

    // Computes p from the other three by the gas law (the amount split between the gases as
    // SplitGasQuantity does) and places its slider, or both gas sliders, keeping the computed
    // values; a temperature's slider gets range first.
    void ComputeAndPlace(Property p, const CelsiusRange& range);

    // Under the ideal gas law, a pick in cbResult: the picked property's sliders are held and
    // Calculate is enabled.
    void ResultPicked();

    // Refill cbResult with the names of the flagged properties, nothing selected.
    void SetResultChoices(bool volume, bool pressure, bool temperature, bool gas1, bool gas2);

private:
    TfGases& f_;
    GasState& gas_;
};

}  // namespace kinetra
