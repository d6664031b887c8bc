// The guard's check after an action, and its words for an action undone after an error.
#include "action_guard.h"

#include "float_error.h"
#include "gases.h"

namespace kinetra {

// Checks the form's state after an action and words the message for one that ended in an error.
// Finish undoes the action on a fault yet still returns that fault, so its caller can tell that
// the earlier values are back. UndoneActionText builds the message and undoes nothing itself.
StateFault ActionGuard::Finish() {
    const StateFault fault = CheckState(form_.State());
    if (fault != StateFault::None) Undo();
    return fault;
}

std::string UndoneActionText(const std::exception* cause) {
    // The cast gives null for a null cause as well as for another type of exception, so both keep
    // the general reason.
    const auto* floatError = dynamic_cast<const FloatError*>(cause);
    const char* why = "something unexpected went wrong";
    if (floatError) {
        switch (floatError->kind()) {
        case FloatError::Kind::DivisionByZero:
            why = "a value would have had to be divided by zero";
            break;
        case FloatError::Kind::InvalidOperation:
            why = "a value became too large to show, or had no valid result";
            break;
        case FloatError::Kind::Overflow:
            why = "a value became too large to work with";
            break;
        }
    }
    return std::string("The new values of the gas could not be worked out: ") + why +
           ". Your last change was undone, so the window shows the values from before it.\n"
           "Technical reason: " + (cause ? cause->what() : "unknown error");
}

}  // namespace kinetra
