// Frames of the moving molecules: the logic's picture read after each action, the motion
// stepped by the time between frames, and only the box and the push bar repainted.
#include "molecule_animation.h"

#include <QTimerEvent>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <utility>

#include "canvas.h"
#include "gases.h"
#include "molecule_box.h"
#include "push_bar.h"

namespace kinetra {

namespace {

// The heights of the boxes that are drawn, pixels.
constexpr std::int64_t kSmallestBox = 30, kLargestBox = 315;

}  // namespace

MoleculeAnimation::MoleculeAnimation(const TfGases& form, Canvas& canvas, PushBar& bar,
                                     QWidget& window)
    : QObject(&window), form_(form), canvas_(canvas), bar_(bar), window_(window) {
    // The bar stays hidden until Restart finds a box with circles in it.
    bar_.hide();
}

// Both results are reset first, so each early return leaves no circles and height 0, which Restart
// and Wanted take as nothing to move.
void MoleculeAnimation::ReadPicture(std::vector<PlacedCircle>& circles, int& boxHeight) const {
    circles.clear();
    boxHeight = 0;
    if (form_.imVOverflow.Visible) return;
    std::int64_t d = 0;
    try {
        d = MoleculeBox::BoxHeight(form_.State().Volume);
    } catch (const std::exception&) {
        return;  // a volume with no box: nothing to move
    }
    if (d < kSmallestBox || d > kLargestBox) return;
    // Both lists are in creation order; merged by serial they are the canvas's stacking order.
    const auto& a = form_.Molecules1();
    const auto& b = form_.Molecules2();
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // Testing for the end of b first keeps b[j] from being read past it. Serials 3 and 7 in a
        // and 5 in b come out as 3, 5, 7.
        const bool first = j == b.size() || (i < a.size() && a[i]->Serial < b[j]->Serial);
        const Shape& c = first ? *a[i++] : *b[j++];
        // A hidden circle is still stepped over, so the merge goes on past it; the first field
        // tells which list a circle came from.
        if (c.Visible) circles.push_back({first ? 1 : 2, c.Width, c.Left, c.Top});
    }
    if (!circles.empty()) boxHeight = int(d);
}

void MoleculeAnimation::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on_) {
        // Sync reads nothing while motion is off, so the picture held here may be out of date.
        ReadPicture(read_, boxHeight_);
        Restart();
    } else {
        canvas_.StopMoving();
        bar_.hide();
    }
    UpdateTimer();
    if (changed_) changed_();
}

void MoleculeAnimation::HoldFrames(bool hold) {
    held_ = hold;
    UpdateTimer();
}

void MoleculeAnimation::Restart() {
    picture_ = read_;
    if (boxHeight_ > 0) {
        motion_.Start(boxHeight_, picture_, form_.State().Temperature);
        canvas_.ShowMoving(motion_);
        bar_.show();
    } else {
        canvas_.StopMoving();
        bar_.hide();
    }
}

void MoleculeAnimation::Sync() {
    if (!on_) return;
    int boxHeight = 0;
    ReadPicture(read_, boxHeight);
    // Compared with the picture the motion started from, not with where the molecules have moved
    // to, so an action that leaves the logic's picture alone doesn't throw them back. Restart
    // passes the temperature on as well, hence the else.
    if (boxHeight != boxHeight_ || read_ != picture_) {
        boxHeight_ = boxHeight;
        Restart();
    } else if (form_.State().Temperature != motion_.Temperature()) {
        motion_.SetTemperature(form_.State().Temperature);
    }
    UpdateTimer();
}

void MoleculeAnimation::WindowChanged() { UpdateTimer(); }

bool MoleculeAnimation::Wanted() const {
    return on_ && !held_ && boxHeight_ > 0 && window_.isVisible() && !window_.isMinimized();
}

void MoleculeAnimation::UpdateTimer() {
    const bool wanted = Wanted();
    // Leaving a running timer alone also leaves its clock alone, so a Sync between two frames
    // loses none of the time that the next step covers.
    if (wanted == timer_.isActive()) return;
    if (wanted) {
        timer_.start(kFrameMilliseconds, Qt::PreciseTimer, this);
        // Started afresh with the timer, so that the time spent stopped doesn't count in the first
        // step.
        clock_.start();
    } else {
        timer_.stop();
    }
}

void MoleculeAnimation::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // Reading the clock also restarts it: 16 ms gives a step of 0.016 s, while 400 ms is cut to
    // 0.1 s and the rest dropped.
    const double seconds = double(clock_.restart()) / 1000.0;
    Frame(std::min(seconds, kLongestStep));
}

void MoleculeAnimation::Frame(double seconds) {
    // The step comes first, so that the bar gets the push as it is after this frame.
    motion_.Step(seconds);
    canvas_.MovedOn();
    bar_.SetPush(motion_.Push());
}

}  // namespace kinetra
