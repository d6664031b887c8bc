// The guard's check after an action, and its words for an action undone after an error.
#include "action_guard.h"

#include <cstring>
#include <iterator>

#include "clamp_note.h"
#include "float_error.h"
#include "gases.h"
#include "text_mark.h"

namespace kinetra {

void ActionGuard::Begin() {
    before_.Take(form_);
    stateBefore_ = form_.State();
    awaitingBefore_ = form_.AwaitingCalculation();
    form_.Trace.Begin();
}

Refusal ActionGuard::Finish() {
    Refusal r;
    const GasState& s = form_.State();
    r.fault = CheckState(s);
    // Read-outs awaiting Calculate show values of two states on purpose, and say so. An
    // action that left the gas and its marks alone (a window opened, a failed action undone)
    // is not the one that put the gas where it is.
    const bool awaiting = form_.AwaitingCalculation();
    const bool changed = std::memcmp(&s, &stateBefore_, sizeof s) != 0 || awaiting != awaitingBefore_;
    if (r.fault == StateFault::None && changed && !awaiting && !ObeysGasLaw(s)) {
        r.fault = StateFault::OffGasLaw;
    }
    if (r.fault != StateFault::None) {
        // A slider that stopped at its end made its handler work on with the end's value:
        // that, not the state it left, is what the pupil needs to hear.
        const std::optional<SliderClamp>& clamp = form_.Trace.FirstClamp();
        r.note = clamp ? ClampNote(*clamp, form_.DecimalSeparator) : RefusalText(r.fault);
    } else if (const ActionRefusal* own = form_.Trace.Refused()) {
        r.note = own->note;
        r.beside = own->beside;
    }
    if (r) Undo();
    return r;
}

namespace {

// The words for each StateFault, in the order of its values; None has none.
constexpr const char* kRefusals[] = {
    nullptr,
    KT_TEXT("Kinetra", "This change was not made: it would leave the gas a volume of zero or "
                       "less, which is impossible."),
    KT_TEXT("Kinetra", "This change was not made: it would leave the gas a pressure of zero or "
                       "less, which is impossible."),
    KT_TEXT("Kinetra", "This change was not made: it would cool the gas to absolute zero or "
                       "below, which is impossible."),
    KT_TEXT("Kinetra", "This change was not made: it would leave no gas at all, which is "
                       "impossible."),
    KT_TEXT("Kinetra", "This change was not made: it would give gas 1 an amount below zero, "
                       "which is impossible."),
    KT_TEXT("Kinetra", "This change was not made: it would give gas 2 an amount below zero, "
                       "which is impossible."),
    KT_TEXT("Kinetra", "This change was not made: the amounts of gas 1 and gas 2 would no "
                       "longer add up to the total, which is impossible."),
    KT_TEXT("Kinetra", "This change was not made: volume, pressure, temperature and amount "
                       "would no longer fit together as P·V = n·R·T."),
};
static_assert(std::size(kRefusals) == static_cast<std::size_t>(StateFault::OffGasLaw) + 1);

}  // namespace

std::string RefusalText(StateFault fault) {
    const char* why = kRefusals[static_cast<std::size_t>(fault)];
    if (!why) return {};
    return std::string(why) + "\n" + KT_TEXT("Kinetra", "Everything stays as it was.");
}

std::string UndoneActionText(const std::exception* cause) {
    // Each first line is one whole sentence, so that it is translated as one.
    const char* said = KT_TEXT("Kinetra", "The new values of the gas could not be worked out: "
                                          "something unexpected went wrong. Your last change "
                                          "was undone, so the window shows the values from "
                                          "before it.");
    const auto* floatError = dynamic_cast<const FloatError*>(cause);
    if (floatError) {
        switch (floatError->kind()) {
        case FloatError::Kind::DivisionByZero:
            said = KT_TEXT("Kinetra", "The new values of the gas could not be worked out: a "
                                      "value would have had to be divided by zero. Your last "
                                      "change was undone, so the window shows the values from "
                                      "before it.");
            break;
        case FloatError::Kind::InvalidOperation:
            said = KT_TEXT("Kinetra", "The new values of the gas could not be worked out: a "
                                      "value became too large to show, or had no valid "
                                      "result. Your last change was undone, so the window "
                                      "shows the values from before it.");
            break;
        case FloatError::Kind::Overflow:
            said = KT_TEXT("Kinetra", "The new values of the gas could not be worked out: a "
                                      "value became too large to work with. Your last change "
                                      "was undone, so the window shows the values from before "
                                      "it.");
            break;
        }
    }
    const char* reason = cause ? cause->what() : KT_TEXT("Kinetra", "unknown error");
    return std::string(said) + "\n" + FillText(TechnicalReason, {reason});
}

}  // namespace kinetra
