// The one way in from the toolkit: every user action reaches the window logic through here.
#pragma once

#include <functional>

class QWidget;

namespace kinetra {

class Dispatcher {
public:
    virtual ~Dispatcher() = default;
    // Runs action inside the error boundary (an escaping error shows the error box), then
    // brings every widget up to date with its control object. source is the widget that the
    // user acted on, if any: an action refused as a whole is told beside it. Never throws;
    // false when an error was reported.
    virtual bool Dispatch(const std::function<void()>& action, QWidget* source = nullptr) = 0;
    // Dispatches an undo (back) or redo of a window's own history, which screen readers are
    // told as such rather than as the change it makes.
    virtual bool DispatchStep(bool back, const std::function<void()>& action) {
        (void)back;
        return Dispatch(action);
    }
};

}  // namespace kinetra
