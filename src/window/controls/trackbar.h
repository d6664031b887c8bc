// A slider whose position setter runs the change handler at once, nested in the setting call.
#pragma once

#include "control.h"

namespace kinetra {

class TrackBar : public Control {
public:
    // A position outside the range is limited to it; an upper end below the lower one is
    // raised to it.
    TrackBar(std::string name, int left, int top, int width, int height, int min, int max,
             int position);

    int Position() const { return position_; }
    int Min() const { return min_; }
    int Max() const { return max_; }

    // Limits p to the range; when that differs from the position, stores it and runs
    // OnChange before returning (also when disabled). The same for a user's move.
    void SetPosition(int p);
    // Change an end and limit the position to the new range silently, without OnChange.
    // An end set beyond the other one takes the other along.
    void SetMin(int min);
    void SetMax(int max);
    // The range and the position; restoring puts them back as they were, without OnChange:
    // for undoing an action, whose handler runs are undone too.
    void Save(ControlState& state) const override;
    void Restore(const ControlState& state) override;

    int LineSize = 1;   // the step of the arrow keys
    int PageSize = 10;  // the step of the Page keys and of a click on the track
    Handler OnChange;

private:
    void Limit();

    int min_, max_, position_;
};

}  // namespace kinetra
