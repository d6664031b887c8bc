// What one user action leaves for the guard besides the window: the first slider that
// stopped short of its computed value, which handler began the action, and the logic's own
// refusal of it.
#pragma once

#include <optional>
#include <string>

#include "clamp_note.h"
#include "gas_state.h"
#include "law_table.h"

namespace kinetra {

// An action that the logic itself refuses: the note, and the control it stands beside.
struct ActionRefusal {
    std::string note;    // lines marked for translation
    std::string beside;  // a control's name
};

class ActionTrace {
public:
    // Forgets the last action: the guard calls it when an action begins.
    void Begin();

    // Tells which handler began the present action: a slider's, with its property, or
    // another one (nullopt). Only the first call of an action counts.
    void HandlerRan(std::optional<Property> slider);

    // Where a slider is placed for a computed value (L, kPa, K, or a gas's mol) beyond its
    // range: end is the value of the end it stops at, gas 1 or 2 for the amounts, state the
    // gas that the value was computed from. The first one of an action is kept: later ones
    // follow from the nested handler runs that it set off.
    void SliderClamped(Property p, int gas, double wanted, double end, bool above,
                       const GasState& state);
    const std::optional<SliderClamp>& FirstClamp() const { return firstClamp_; }

    // Refuses the present action with a note beside a control; the first refusal counts.
    void Refuse(std::string note, std::string beside);
    const ActionRefusal* Refused() const { return refused_ ? &*refused_ : nullptr; }

private:
    std::optional<SliderClamp> firstClamp_;
    std::optional<ActionRefusal> refused_;
    bool originKnown_ = false;              // a handler of the present action has run
    std::optional<Property> originSlider_;  // the slider whose handler ran first, if one did
};

}  // namespace kinetra
