// Track bar rules: setting the position runs the handler nested; setting an end never does.
#include "trackbar.h"

#include <algorithm>
#include <utility>

namespace kinetra {

TrackBar::TrackBar(std::string name, int left, int top, int width, int height, int min,
                   int max, int position)
    : Control(ControlKind::TrackBar, std::move(name), left, top, width, height),
      min_(min), max_(std::max(min, max)), position_(position) {
    Limit();
}

void TrackBar::SetPosition(int p) {
    // std::clamp needs min_ <= max_, which the constructor, both end setters and Restore keep. In
    // a range of 0 to 10, 15 becomes 10.
    p = std::clamp(p, min_, max_);
    if (p == position_) return;
    // Stored before the handler runs, so a handler that reads the position gets the new one, and
    // one that sets it again to the same value returns above.
    position_ = p;
    if (OnChange) OnChange();
}

void TrackBar::SetMin(int min) {
    min_ = min;
    // The other end moves before Limit, as std::clamp is undefined for crossed ends. SetMin(20) on
    // 0 to 10 gives 20 to 20 and position 20.
    max_ = std::max(max_, min_);
    Limit();
}

void TrackBar::SetMax(int max) {
    max_ = max;
    min_ = std::min(min_, max_);
    Limit();
}

void TrackBar::Save(ControlState& s) const {
    Control::Save(s);
    s.min = min_;
    s.max = max_;
    s.position = position_;
}

void TrackBar::Restore(const ControlState& s) {
    Control::Restore(s);
    min_ = s.min;
    max_ = std::max(s.min, s.max);
    position_ = s.position;
    Limit();
}

void TrackBar::Limit() { position_ = std::clamp(position_, min_, max_); }

}  // namespace kinetra
