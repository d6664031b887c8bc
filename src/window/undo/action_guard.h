// One user action checked as a whole: undone when it fails or when it leaves the gas in a
// state that cannot exist.
#pragma once

#include <exception>
#include <string>

#include "state_check.h"
#include "window_snapshot.h"

namespace kinetra {

class TfGases;

// The guard of the one way in. A user action is everything that one event sets off, nested
// handler runs included, so the guard is used around the outermost run only.
class ActionGuard {
public:
    explicit ActionGuard(TfGases& form) : form_(form) {}

    // Remembers the window as it is before the action.
    void Begin() { before_.Take(form_); }
    // Puts the window back as it was at Begin: for an action that raised an error.
    void Undo() { before_.Restore(form_); }
    // Checks the state that the action left; when it cannot exist, undoes the action and
    // returns why, else returns StateFault::None and keeps the action.
    StateFault Finish();

private:
    TfGases& form_;
    WindowSnapshot before_;
};

// What the pupil is told of an action refused for fault, in plain words, two lines marked
// for translation each; empty for None.
std::string RefusalText(StateFault fault);

// What the error box says of an action that an error ended and that was undone: in plain
// words what could not be worked out and that the change was undone, then on a second line
// the technical reason, the error's own message. Both lines of a floating-point error are
// marked for translation. cause is null for an error of unknown kind.
std::string UndoneActionText(const std::exception* cause);

}  // namespace kinetra
