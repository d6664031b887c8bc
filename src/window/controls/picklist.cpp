// Pick list rules: code never runs the change handler; a text not in the list selects none.
#include "picklist.h"

#include <algorithm>
#include <utility>

namespace kinetra {

PickList::PickList(std::string name, int left, int top, int width, int height)
    : Control(ControlKind::PickList, std::move(name), left, top, width, height) {}

std::string PickList::Text() const { return index_ < 0 ? std::string() : items_[index_]; }

void PickList::Clear() {
    items_.clear();
    index_ = -1;
}

void PickList::Append(std::string item) { items_.push_back(std::move(item)); }

void PickList::SetText(const std::string& t) {
    const auto it = std::find(items_.begin(), items_.end(), t);
    index_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void PickList::SetItemIndex(int index) {
    index_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
}

void PickList::Save(ControlState& s) const {
    Control::Save(s);
    s.lines = items_;
    s.position = index_;
}

void PickList::Restore(const ControlState& s) {
    Control::Restore(s);
    items_ = s.lines;
    SetItemIndex(s.position);  // a saved index beyond the saved items selects none
}

void PickList::UserPick(int index) {
    if (!Enabled || !Visible || index < 0 || index >= static_cast<int>(items_.size())) return;
    index_ = index;
    if (OnChange) OnChange();
}

}  // namespace kinetra
