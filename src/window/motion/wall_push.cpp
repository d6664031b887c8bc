// The push on the walls as a moving average: momentum per wall length, summed over two seconds.
#include "wall_push.h"

namespace kinetra {

void WallPush::Add(double seconds, double momentumPerLength) {
    if (!(seconds > 0.0)) return;
    steps_.push_back({seconds, momentumPerLength});
    // The oldest step goes once the others cover the whole window without it.
    double total = Seconds();
    while (steps_.size() > 1 && total - steps_.front().seconds >= kWindowSeconds) {
        total -= steps_.front().seconds;
        steps_.pop_front();
    }
}

double WallPush::Seconds() const {
    // Summed afresh each time (a hundred or so steps), so no running total drifts.
    double total = 0.0;
    for (const StepPush& s : steps_) total += s.seconds;
    return total;
}

double WallPush::PerSecond() const {
    double momentum = 0.0;
    for (const StepPush& s : steps_) momentum += s.momentum;
    const double seconds = Seconds();
    return seconds > 0.0 ? momentum / seconds : 0.0;
}

}  // namespace kinetra
