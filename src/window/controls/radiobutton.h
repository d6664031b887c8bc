// Radio buttons of one parent: checking one runs the loser's handler, then the gainer's.
#pragma once

#include <vector>

#include "control.h"

namespace kinetra {

class RadioButton;

// The radio buttons that share a parent; at most one of them is checked.
class RadioGroup {
public:
    const std::vector<RadioButton*>& Buttons() const { return buttons_; }
    RadioButton* Checked() const;  // nullptr when none is checked

private:
    friend class RadioButton;
    std::vector<RadioButton*> buttons_;
};

class RadioButton : public Control {
public:
    RadioButton(RadioGroup& group, std::string name, int left, int top, int width, int height,
                std::string caption);

    bool Checked() const { return checked_; }
    // Checking an unchecked button unchecks the checked one, then runs that one's OnChange
    // and then this one's, both seeing the new states. Unchecking runs this one's OnChange.
    // Setting the state it already has runs nothing. A user's click is SetChecked(true).
    void SetChecked(bool checked);
    // The checked state; restoring it runs nothing and leaves the other buttons alone: an
    // undo restores every button of the group.
    void Save(ControlState& state) const override;
    void Restore(const ControlState& state) override;

    std::string Caption;
    Handler OnChange;

private:
    RadioGroup& group_;
    bool checked_ = false;
};

}  // namespace kinetra
