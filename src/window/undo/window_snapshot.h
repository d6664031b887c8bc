// The main window's changeable state as a value, taken before a user action and put back
// when the action has to be undone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "control.h"
#include "gas_state.h"
#include "molecule_box.h"
#include "random_source.h"
#include "readouts.h"

namespace kinetra {

class TfGases;

class WindowSnapshot {
public:
    // Copies all that the handlers can change: the gas state and the values the read-outs
    // show; what each control saves of itself (Control::Save); the molecule circles with
    // their last indices; the About notice; and the random source. The buffers are reused
    // from one call to the next, so that taking a snapshot in a running lesson allocates
    // nothing.
    void Take(const TfGases& form);

    // Puts all of it back as it was, running no handler. Circles destroyed since are made
    // again under their old serials, so the stacking order is the old one; circles made
    // since are destroyed.
    void Restore(TfGases& form) const;

private:
    GasState gas_{};
    ReadoutValues shown_{};
    std::vector<ControlState> controls_;  // one per control, in creation order
    MoleculeBox::Saved box_;
    std::int32_t last1_ = -1, last2_ = -1;
    bool aboutVisible_ = false;
    unsigned aboutShown_ = 0;
    std::string aboutText_;
    RandomState random_;
};

}  // namespace kinetra
