// Sharing a screen's free area between the main window and the others at one zoom.
#include "window_arrangement.h"

#include <algorithm>

namespace kinetra {

namespace {

QSize Extent(const QMargins& m) { return QSize(m.left() + m.right(), m.top() + m.bottom()); }

// The rest is shared along one direction and taken whole across it: along the height for a
// column, along the width for a band. Sizes are read and made in those terms.
struct Direction {
    bool column;
    int Along(QSize s) const { return column ? s.height() : s.width(); }
    int Across(QSize s) const { return column ? s.width() : s.height(); }
    QSize Size(int along, int across) const {
        return column ? QSize(across, along) : QSize(along, across);
    }
    QPoint Step(int along) const { return column ? QPoint(0, along) : QPoint(along, 0); }
};

// rect moved by as little as it takes to lie inside area, its top-left kept inside where it
// is the larger of the two.
QRect Inside(QRect rect, const QRect& area) {
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height())));
    return rect;
}

}  // namespace

WindowArrangement::WindowArrangement(const QRect& area, QSize mainDesigned,
                                     const QMargins& mainFrame)
    : area_(area), mainDesigned_(mainDesigned), mainFrame_(mainFrame) {}

WindowArrangement::Placed WindowArrangement::At(int percent, bool sideBySide) const {
    const Zoom zoom(percent);
    Placed placed;
    placed.percent = zoom.Percent();
    placed.sideBySide = sideBySide;
    placed.main = QRect(area_.topLeft(), zoom.Size(mainDesigned_) + Extent(mainFrame_));
    placed.fits = placed.main.width() <= area_.width() && placed.main.height() <= area_.height();

    const Direction d{sideBySide};
    const QRect rest = sideBySide ? QRect(QPoint(placed.main.right() + 1, area_.top()),
                                          QPoint(area_.right(), area_.bottom()))
                                  : QRect(QPoint(area_.left(), placed.main.bottom() + 1),
                                          QPoint(area_.right(), area_.bottom()));
    std::vector<QSize> least;
    int leastAlong = 0, leastAcross = 0;
    for (const Window& w : others_) {
        least.push_back(zoom.Size(w.least) + Extent(w.frame));
        leastAlong += d.Along(least.back());
        leastAcross = std::max(leastAcross, d.Across(least.back()));
    }
    if (others_.empty()) return placed;
    placed.fits = placed.fits && leastAlong <= d.Along(rest.size()) &&
                  leastAcross <= d.Across(rest.size());

    const int count = static_cast<int>(others_.size());
    const int spare = d.Along(rest.size()) - leastAlong;
    // Not fitting, each takes an equal part of the rest, or its least size where that is
    // more, and is pushed back inside the area.
    const int part = std::max(0, d.Along(rest.size())) / count;
    QPoint corner = rest.topLeft();
    for (int i = 0; i < count; ++i) {
        QSize size;
        if (placed.fits) {
            const int along = d.Along(least[i]) + spare / count + (i < spare % count ? 1 : 0);
            size = d.Size(along, d.Across(rest.size()));
        } else {
            size = d.Size(std::max(part, d.Along(least[i])),
                          std::max(d.Across(rest.size()), d.Across(least[i])));
        }
        placed.others.push_back(placed.fits ? QRect(corner, size) : Inside(QRect(corner, size), area_));
        corner += d.Step(d.Along(size));
    }
    return placed;
}

WindowArrangement::Placed WindowArrangement::Best(int minPercent, int maxPercent) const {
    for (int percent = maxPercent; percent >= minPercent; --percent) {
        for (const bool sideBySide : {true, false}) {
            Placed placed = At(percent, sideBySide);
            if (placed.fits) return placed;
        }
    }
    // Neither fits: the direction whose rest is the larger, so that the others cover the
    // main window the least.
    const QSize main = At(minPercent, true).main.size();
    const long long right = static_cast<long long>(area_.width() - main.width()) * area_.height();
    const long long below = static_cast<long long>(area_.height() - main.height()) * area_.width();
    return At(minPercent, right >= below);
}

}  // namespace kinetra
