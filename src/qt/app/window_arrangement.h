// Where the main window and the open notebook windows go on a screen's free area so that none
// covers another: the arithmetic alone, in pixels, without a widget.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <vector>

#include "zoom.h"

namespace kinetra {

// The main window goes into the area's top-left corner at one zoom; the other windows share
// the rest, either the column to its right (side by side) or the band below it (one above the
// other), in the order they were added. The zoom is the largest at which every window gets at
// least its least size; of the two directions the one that allows the larger zoom wins, side
// by side on a tie.
class WindowArrangement {
public:
    // What the arrangement takes into account of a window beside the main one.
    struct Window {
        QSize least;      // the smallest client size it is given, in designed pixels
        QMargins frame;   // what the window system draws around the client area
    };

    struct Placed {
        int percent = 100;       // the zoom that all windows follow
        bool sideBySide = true;  // the others right of the main window, else below it
        // Every window fits the area at its least size without covering another. When none
        // does even at the lowest zoom, the others overlap the main window as little as their
        // least sizes allow, each inside the area where the area is large enough.
        bool fits = true;
        QRect main;                 // the main window's frame rectangle
        std::vector<QRect> others;  // each other window's frame rectangle, in the order added
    };

    // area is the screen's free area; the main window has mainDesigned as its client size
    // (menu bar included) at actual size, and mainFrame around it.
    WindowArrangement(const QRect& area, QSize mainDesigned, const QMargins& mainFrame);

    void Add(const Window& window) { others_.push_back(window); }

    // The arrangement at the largest zoom from minPercent to maxPercent that fits; at
    // minPercent, not fitting, when none does, in the direction that leaves the others more
    // room.
    Placed Best(int minPercent = Zoom::kMinPercent, int maxPercent = Zoom::kMaxPercent) const;
    // The arrangement at percent in one direction. Where it fits, the rest is shared out in
    // whole pixels: each window its least size and an equal part of what is left over, the
    // first windows a pixel more where it does not divide evenly.
    Placed At(int percent, bool sideBySide) const;

private:
    QRect area_;
    QSize mainDesigned_;
    QMargins mainFrame_;
    std::vector<Window> others_;
};

}  // namespace kinetra
