// The one way in from the toolkit: every user action reaches the window logic through here.
#pragma once

#include <functional>

namespace kinetra {

class Dispatcher {
public:
    virtual ~Dispatcher() = default;
    // Runs action inside the error boundary (an escaping error shows the error box), then
    // brings every widget up to date with its control object. Never throws; false when an
    // error was reported.
    virtual bool Dispatch(const std::function<void()>& action) = 0;
};

}  // namespace kinetra
