// A view whose window is built the first time the logic shows it, so that a window that a
// lesson may never open costs nothing at start.
#pragma once

#include <functional>
#include <memory>

#include "view.h"

namespace kinetra {

class Form;

class OnDemandView final : public View {
public:
    using Builder = std::function<std::unique_ptr<View>()>;

    // build makes the view of form's window; it runs once, at the first Sync that finds the
    // window visible or at the first Built call, and the new view is synced at once.
    OnDemandView(const Form& form, Builder build);

    void Sync() override;
    void Observe() override;

    // The view, built now if it was not yet.
    View& Built();
    // The view, or null while it is not built.
    View* IfBuilt() const { return view_.get(); }

private:
    const Form& form_;
    Builder build_;
    std::unique_ptr<View> view_;
};

}  // namespace kinetra
