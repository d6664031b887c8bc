// Joining changed extents into a few rectangles to repaint.
#include "dirty_areas.h"

namespace kinetra {

namespace {

// QRect::intersects, inline: it runs for every changed circle.
bool Overlap(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

// How much a rectangle grows by taking r in, in square pixels.
qint64 Growth(const QRect& area, const QRect& r) {
    const QRect joined = area | r;
    return qint64(joined.width()) * joined.height() - qint64(area.width()) * area.height();
}

}  // namespace

void DirtyAreas::Add(const QRect& r) {
    if (r.isEmpty()) return;
    std::size_t into = areas_.size();
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        if (Overlap(areas_[i], r)) {
            into = i;
            break;
        }
    }
    if (into == areas_.size()) {
        if (areas_.size() < kMost) {
            areas_.push_back(r);
            return;
        }
        into = 0;
        for (std::size_t i = 1; i < areas_.size(); ++i) {
            if (Growth(areas_[i], r) < Growth(areas_[into], r)) into = i;
        }
    } else {
        const QRect& a = areas_[into];
        // Most extents of a box full of circles fall within the box's extent found so far.
        if (a.left() <= r.left() && r.right() <= a.right() && a.top() <= r.top() &&
            r.bottom() <= a.bottom()) {
            return;
        }
    }
    areas_[into] |= r;
    // The grown rectangle may now reach others: they join it, until none does.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas_.size(); ++i) {
            if (i != into && Overlap(areas_[i], areas_[into])) {
                areas_[into] |= areas_[i];
                areas_.erase(areas_.begin() + std::ptrdiff_t(i));
                if (i < into) --into;
                joined = true;
                break;
            }
        }
    }
}

}  // namespace kinetra
