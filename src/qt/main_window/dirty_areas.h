// The rectangles to repaint, gathered from many small changed extents into a few.
#pragma once

#include <QRect>

#include <vector>

namespace kinetra {

// Overlapping extents join into one rectangle, so that the circles of the molecule box make
// one repaint of the box's old and new extent, and a gauge bar another. Beyond kMost
// rectangles a new extent joins the one that grows least by it, which bounds the work per
// extent; the union always covers every extent added.
class DirtyAreas {
public:
    static constexpr std::size_t kMost = 8;

    void Add(const QRect& r);
    const std::vector<QRect>& Areas() const { return areas_; }

private:
    std::vector<QRect> areas_;
};

}  // namespace kinetra
