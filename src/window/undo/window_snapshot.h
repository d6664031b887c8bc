// The main window's changeable state as a value, taken before a user action and put back
// when the action has to be undone; the undo history keeps it part by part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "control.h"
#include "gas_state.h"
#include "molecule_box.h"
#include "random_source.h"
#include "readouts.h"

namespace kinetra {

class ByteReader;
class ByteWriter;
class TfGases;

class WindowSnapshot {
public:
    // Copies all that the handlers can change: the gas state and the values the read-outs
    // show; what each control saves of itself (Control::Save); the molecule circles with
    // their last indices; the About notice; and the random source. The buffers are reused
    // from one call to the next, so that taking a snapshot in a running lesson allocates
    // nothing.
    void Take(const TfGases& form);

    // Puts all of it back as it was, running no handler; the About notice only with notice,
    // since an undo history steps through the window, not through a notice that comes and
    // goes by itself. Circles destroyed since are made again under their old serials, so the
    // stacking order is the old one; circles made since are destroyed.
    void Restore(TfGases& form, bool notice = true) const;

    // The parts that an undo history keeps apart, so that a step holds only what its action
    // changed: the gas with the values shown, the circles with their last indices, the
    // random source's position, then one part per control in creation order.
    enum : std::size_t { kGasPart, kBoxPart, kRandomPart, kFirstControlPart };
    std::size_t Parts() const { return kFirstControlPart + controls_.size(); }
    // Whether part is the same in both, bit for bit; the random source by its position.
    bool SamePart(const WindowSnapshot& other, std::size_t part) const;
    // Appends part in the history's byte form.
    void WritePart(std::size_t part, ByteWriter& out) const;
    // Reads part as WritePart wrote it. The random source's state follows from its position,
    // drawn on from this snapshot's state or from known(position) where either stands before
    // it; known may give null.
    void ReadPart(std::size_t part, ByteReader& in,
                  const std::function<const RandomState*(RandomPosition)>& known);
    // The random source as taken.
    const RandomState& Random() const { return random_; }
    // Makes part the same as from's.
    void CopyPart(const WindowSnapshot& from, std::size_t part);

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
