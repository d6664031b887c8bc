// The moving molecules on the main window: a timer of the view's own steps the motion of the
// picture that the logic drew, while motion is on and the box can be seen.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <utility>
#include <vector>

#include "molecule_motion.h"

namespace kinetra {

class Canvas;
class PushBar;
class TfGases;

class MoleculeAnimation : public QObject {
public:
    static constexpr int kFrameMilliseconds = 16;  // about sixty frames a second
    // A frame that comes late (a busy machine, a modal box) moves the molecules at most this
    // far on, in seconds, so that they never jump across the box.
    static constexpr double kLongestStep = 0.1;

    // Paints on canvas and shows the push on bar; window is the main window, whose being
    // shown and not minimised is one condition for frames.
    MoleculeAnimation(const TfGases& form, Canvas& canvas, PushBar& bar, QWidget& window);

    // Motion on or off. Off, the canvas paints the logic's picture as it stands and no timer
    // runs; on, the molecules start from that picture.
    void SetOn(bool on);
    bool On() const { return on_; }

    // After an action: a new picture (new places, a new box or new circles) starts the
    // motion again from its places with new directions; a new temperature only rescales the
    // speeds. Then starts or stops the timer.
    void Sync();
    // Starts or stops the timer as the window's being shown or minimised now says.
    void WindowChanged();
    // Whether frames come: motion on, the window shown and not minimised, circles in the box,
    // frames not held.
    bool Running() const { return timer_.isActive(); }
    // Whether the molecules move: motion on and circles in the box.
    bool Moving() const { return on_ && boxHeight_ > 0; }
    // Holds the timer's frames back, or lets them come again; for measuring or checking what
    // an action does while the molecules move, with no frame falling in between.
    void HoldFrames(bool hold);
    // Called whenever motion is turned on or off, which no action of the logic tells.
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // One frame: the molecules move on by seconds, the box and the push bar are repainted.
    void Frame(double seconds);
    const MoleculeMotion& Motion() const { return motion_; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // The logic's circles in their stacking order, and the box's height; 0 when no box is
    // drawn (the overflow picture).
    void ReadPicture(std::vector<PlacedCircle>& circles, int& boxHeight) const;
    void Restart();
    bool Wanted() const;
    void UpdateTimer();

    const TfGases& form_;
    Canvas& canvas_;
    PushBar& bar_;
    QWidget& window_;
    MoleculeMotion motion_;
    std::vector<PlacedCircle> picture_, read_;  // started from, and read at the last Sync
    int boxHeight_ = 0;
    bool on_ = false;
    bool held_ = false;
    std::function<void()> changed_;
    QBasicTimer timer_;
    QElapsedTimer clock_;
};

}  // namespace kinetra
