// Radio button rules: the states change first, then the handlers run, loser before gainer.
#include "radiobutton.h"

#include <utility>

namespace kinetra {

// Finds a group's checked button and moves the check between buttons. Buttons enter their group at
// construction and it keeps plain pointers, so they must live as long as the group is searched.
RadioButton* RadioGroup::Checked() const {
    for (RadioButton* b : buttons_) {
        if (b->Checked()) return b;
    }
    return nullptr;
}

RadioButton::RadioButton(RadioGroup& group, std::string name, int left, int top, int width,
                         int height, std::string caption)
    : Control(ControlKind::RadioButton, std::move(name), left, top, width, height),
      Caption(std::move(caption)), group_(group) {
    group_.buttons_.push_back(this);
}

void RadioButton::Save(ControlState& s) const { Control::Save(s); s.flag = checked_; }
void RadioButton::Restore(const ControlState& s) { Control::Restore(s); checked_ = s.flag; }

void RadioButton::SetChecked(bool checked) {
    if (checked == checked_) return;
    // Looked up before checked_ changes, since the search could otherwise find this button itself
    // and uncheck it.
    RadioButton* loser = checked ? group_.Checked() : nullptr;
    if (loser) loser->checked_ = false;
    checked_ = checked;
    if (loser && loser->OnChange) loser->OnChange();
    if (OnChange) OnChange();
}

}  // namespace kinetra
