// The record of one user action for the guard.
#include "action_trace.h"

namespace kinetra {

void ActionTrace::Begin() {
    firstClamp_.reset();
    refused_.reset();
    // Left true, this would make HandlerRan ignore the new action's slider.
    originKnown_ = false;
    originSlider_.reset();
}

void ActionTrace::HandlerRan(std::optional<Property> slider) {
    if (originKnown_) return;
    originKnown_ = true;
    originSlider_ = slider;
}

void ActionTrace::SliderClamped(Property p, int gas, double wanted, double end, bool above,
                                const GasState& state) {
    if (firstClamp_) return;
    // Copies the origin now, so HandlerRan must come first: with none, ClampNote says that
    // everything stays as it was.
    firstClamp_ = SliderClamp{p, gas, wanted, end, above, state, originSlider_};
}

void ActionTrace::Refuse(std::string note, std::string beside) {
    // A later refusal replaces neither string, so note and control stay a matching pair.
    if (!refused_) refused_ = ActionRefusal{std::move(note), std::move(beside)};
}

}  // namespace kinetra
