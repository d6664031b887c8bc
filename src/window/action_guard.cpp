// The guard's check after an action.
#include "action_guard.h"

#include "gases.h"

namespace kinetra {

StateFault ActionGuard::Finish() {
    const StateFault fault = CheckState(form_.State());
    if (fault != StateFault::None) Undo();
    return fault;
}

}  // namespace kinetra
