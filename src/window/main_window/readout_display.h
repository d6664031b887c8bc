// The ten read-outs: written from the rounded state, and marked while they await Calculate.
#pragma once

#include <cstddef>

namespace kinetra {

class Edit;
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
    // Whether any read-out awaits Calculate, and the first one that does, or null.
    bool AwaitingCalculation() const { return FirstAwaitingReadOut() != nullptr; }
    const Edit* FirstAwaitingReadOut() const;
    // Gives every read-out the words for why it awaits under the checked law.
    void UpdateAwaitingHints();

private:
    // Visits the read-outs, numbered from 0 in the order of the table of quantities.
    template <class Visit>
    void ForEachReadOut(Visit visit);

    TfGases& f_;
    unsigned workedOutAnew_ = 0;  // slider handler runs outside the combined law, counted
};

}  // namespace kinetra
