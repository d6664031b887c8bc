// A view whose window is built the first time the logic shows it, so that a window that a
// lesson may never open costs nothing at start.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "view.h"

namespace kinetra {

class Form;

class OnDemandView final : public View {
public:
    using Builder = std::function<std::unique_ptr<View>()>;

    // build makes the view of form's window; it runs at the first Sync that finds the window
    // visible, or needed returning true, or at the first Built call, and the new view is
    // synced at once. needed is for a view that the logic relies on while its window is
    // hidden (the one that asks the questions about unsaved rows).
    OnDemandView(const Form& form, Builder build, std::function<bool()> needed = nullptr);

    // Syncs the built view. A window not yet built is built when it is visible or needed, once
    // per showing: when building fails (the error goes to the caller), the next try waits for
    // the logic to show the window again, so that one failure is told once and not at every
    // action.
    void Sync() override;
    void Observe() override;

    // The view, built now if it was not yet; a failure to build goes to the caller.
    View& Built();
    // The view, or null while it is not built.
    View* IfBuilt() const { return view_.get(); }

private:
    const Form& form_;
    Builder build_;
    std::function<bool()> needed_;
    std::unique_ptr<View> view_;
    std::optional<unsigned> failedShow_;  // the window's Show count when building last failed
};

}  // namespace kinetra
