// Building a window's view at its first showing and handing it the dispatch point's calls.
#include "on_demand_view.h"

#include <utility>

#include "form.h"

namespace kinetra {

OnDemandView::OnDemandView(const Form& form, Builder build, std::function<bool()> needed)
    : form_(form), build_(std::move(build)), needed_(std::move(needed)) {}

void OnDemandView::Sync() {
    if (view_) {
        view_->Sync();
    } else if ((form_.Visible || (needed_ && needed_())) && failedShow_ != form_.ShowCount) {
        Built();  // builds and syncs; a hidden window never built has nothing to bring up to date
    }
}

void OnDemandView::Observe() {
    if (view_) view_->Observe();
}

View& OnDemandView::Built() {
    if (!view_) {
        try {
            view_ = build_();
        } catch (...) {
            failedShow_ = form_.ShowCount;
            throw;
        }
        view_->Sync();
    }
    return *view_;
}

}  // namespace kinetra
