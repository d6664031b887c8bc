// A drop-down pick list whose change handler runs only for a user's pick.
#pragma once

#include <vector>

#include "control.h"

namespace kinetra {

class PickList : public Control {
public:
    PickList(std::string name, int left, int top, int width, int height);

    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const { return index_; }  // -1 when nothing is selected
    std::string Text() const;                 // the selected item, or empty

    void Clear();                         // no items, nothing selected
    void Append(std::string item);        // selects nothing
    void SetText(const std::string& t);   // selects the item with that text, or none
    void SetItemIndex(int index);         // -1 or out of range selects none
    // The user picks an existing item: it is selected, then OnChange runs. A pick while
    // disabled or hidden, or of no item, does nothing.
    void UserPick(int index);
    // The items and the selection; restoring them runs nothing, and a saved index outside the
    // saved items selects none.
    void Save(ControlState& state) const override;
    void Restore(const ControlState& state) override;

    int ItemHeight = 0;
    Handler OnChange;

private:
    std::vector<std::string> items_;
    int index_ = -1;
};

}  // namespace kinetra
