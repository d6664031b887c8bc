// One user action checked as a whole: undone when it fails, when it leaves the gas in a
// state that cannot exist or, shown as worked out, off the gas law, or when the logic refused
// it itself.
#pragma once

#include <exception>
#include <string>

#include "state_check.h"
#include "window_snapshot.h"

namespace kinetra {

class TfGases;

// An action that the guard undid, and what the pupil is told of it.
struct Refusal {
    StateFault fault = StateFault::None;  // None for a kept action, or one the logic refused
    std::string note;    // the pupil's words, lines marked for translation; empty when kept
    std::string beside;  // the control to show the note beside; empty for the one acted on
    explicit operator bool() const { return !note.empty(); }
};

// The guard of the one way in. A user action is everything that one event sets off, nested
// handler runs included, so the guard is used around the outermost run only.
class ActionGuard {
public:
    explicit ActionGuard(TfGases& form) : form_(form) {}

    // Remembers the window as it is before the action, which starts with no slider clamped.
    void Begin();
    // Puts the window back as it was at Begin: for an action that raised an error.
    void Undo() { before_.Restore(form_); }
    // Checks the state that the action left. It is refused when it cannot exist; when the
    // action changed the gas or its marks, no read-out awaits Calculate and the gas is off
    // P·V = n·R·T by more than GasLawTolerance; or when the logic refused the action itself. A refused action is undone, and its note says
    // why: which slider stopped short of its computed value, where one did.
    Refusal Finish();

private:
    TfGases& form_;
    WindowSnapshot before_;
    GasState stateBefore_{};
    bool awaitingBefore_ = false;
};

// What the pupil is told of an action refused for fault when no slider stopped at an end,
// in plain words, two lines marked for translation each; empty for None.
std::string RefusalText(StateFault fault);

// What the error box says of an action that an error ended and that was undone: in plain
// words what could not be worked out and that the change was undone, then on a second line
// the technical reason, the error's own message. Both lines of a floating-point error are
// marked for translation. cause is null for an error of unknown kind.
std::string UndoneActionText(const std::exception* cause);

}  // namespace kinetra
