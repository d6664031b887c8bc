// The ten read-outs: written from the rounded state, and marked while they await Calculate.
#pragma once

namespace kinetra {

class TfGases;

class ReadoutDisplay {
public:
    explicit ReadoutDisplay(TfGases& form) : f_(form) {}

    // Writes the ten read-outs of the state, rounded, with the window's decimal separator.
    // Throws FloatError when a scaled value leaves the int64 range.
    void DisplayValues(double volume, double pressure, double temperature, double quantity,
                       double quantity1, double quantity2);

    // Wraps the handlers that make the read-outs of the chosen property go out of date or
    // bring them up to date, so that Edit::Stale marks them meanwhile.
    void WatchCalculation();
    // Marks the read-outs of the property chosen under the ideal gas law as awaiting when
    // awaiting is set, and every read-out as up to date otherwise.
    void MarkAwaitingCalculation(bool awaiting);
    // Whether any read-out awaits Calculate.
    bool AwaitingCalculation() const;

private:
    TfGases& f_;
};

}  // namespace kinetra
