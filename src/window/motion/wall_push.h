// The molecules' push on the walls over the last two seconds.
#pragma once

#include <deque>

namespace kinetra {

class WallPush {
public:
    static constexpr double kWindowSeconds = 2.0;

    // Adds a step of the given length (s) in which the walls received the given momentum per
    // unit of wall length. Steps older than the last two seconds are forgotten.
    void Add(double seconds, double momentumPerLength);
    // Momentum per unit of wall length and per second over the steps kept; 0 before any time.
    double PerSecond() const;
    // The time the average covers, at most a little over two seconds.
    double Seconds() const;
    void Clear() { steps_.clear(); }

private:
    struct StepPush {
        double seconds, momentum;
    };
    std::deque<StepPush> steps_;
};

}  // namespace kinetra
