// Flight and bounces of the moving molecules, and the momentum that the walls receive.
#include "molecule_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "checked.h"
#include "constants.h"
#include "speed_distribution.h"

namespace kinetra {

namespace {

// The still picture at standard conditions, against which the push is scaled: 100 circles in
// a box 149 pixels high and 298 wide.
constexpr double kStandardCircles = 100.0;
constexpr double kStandardHeight = 149.0;

// Folds a coordinate that left 0…length back into it, reversing the velocity at each wall;
// returns the number of bounces. A step can pass a narrow box more than once.
int Bounce(double& q, double& v, double length) {
    if (!(length > 0.0)) {
        q = 0.0;
        v = 0.0;
        return 0;
    }
    int bounces = 0;
    while (q < 0.0 || q > length) {
        q = q < 0.0 ? -q : 2.0 * length - q;
        v = -v;
        ++bounces;
    }
    return bounces;
}

// The place of a circle's molecule along one axis, from the circle's offset in the box.
double FromCircle(int offset, int size, int length, double uniform) {
    const int room = length - size;
    if (room <= 0) return uniform * length;  // no room to move along this axis on screen
    return std::clamp(double(offset) * length / room, 0.0, double(length));
}

}  // namespace

std::int64_t PushBarHeight(double kPa) {
    return Round(Mul(Div(Div(kPa, KilopascalsPerAtmosphere), 5.0), 250.0));
}

MoleculeMotion::MoleculeMotion(std::uint32_t seed) : random_(seed) {}

double MoleculeMotion::Uniform() {
    return std::ldexp(double(random_()), -32);
}

double MoleculeMotion::Normal() {
    // Box–Muller; 1 − u lies in (0, 1], so its logarithm is finite.
    const double u = 1.0 - Uniform();
    const double angle = 2.0 * std::numbers::pi * Uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(angle);
}

double MoleculeMotion::PushScale() {
    const double standardEnergy = kStandardCircles * PixelsPerMetre * PixelsPerMetre *
                                  GasConstant * ZeroCelsius;
    return KilopascalsPerAtmosphere * (2.0 * kStandardHeight * kStandardHeight) / standardEnergy;
}

void MoleculeMotion::Start(int boxHeight, const std::vector<PlacedCircle>& circles,
                           double kelvin) {
    d_ = boxHeight;
    kelvin_ = kelvin;
    molecules_.clear();
    molecules_.reserve(circles.size());
    const int w = 2 * d_;
    for (const PlacedCircle& c : circles) {
        MovingMolecule m{c.gas, c.size, 0.0, 0.0, 0.0, 0.0};
        m.x = FromCircle(c.left - kBoxOrigin, c.size, w, Uniform());
        m.y = FromCircle(c.top - kBoxOrigin, c.size, d_, Uniform());
        molecules_.push_back(m);
    }
    DrawVelocities();
    wallMomentum_ = 0.0;
    seconds_ = 0.0;
}

void MoleculeMotion::Place(int boxHeight, std::vector<MovingMolecule> molecules, double kelvin) {
    d_ = boxHeight;
    kelvin_ = kelvin;
    molecules_ = std::move(molecules);
    wallMomentum_ = 0.0;
    seconds_ = 0.0;
}

void MoleculeMotion::DrawVelocities() {
    double sx = 0.0, sy = 0.0;
    for (MovingMolecule& m : molecules_) {
        const double spread = SpeedSpread(m.gas, kelvin_);
        m.vx = spread * Normal();
        m.vy = spread * Normal();
        const double mass = MolarMass(m.gas);
        sx += mass * m.vx * m.vx;
        sy += mass * m.vy * m.vy;
    }
    // Each molecule's m·σ² is c²·R·T, whatever its gas: that is each axis's share of the
    // energy at the temperature, per molecule.
    const double target = double(molecules_.size()) * PixelsPerMetre * PixelsPerMetre *
                          GasConstant * kelvin_;
    const double ax = sx > 0.0 ? std::sqrt(target / sx) : 0.0;
    const double ay = sy > 0.0 ? std::sqrt(target / sy) : 0.0;
    for (MovingMolecule& m : molecules_) {
        m.vx *= ax;
        m.vy *= ay;
    }
}

void MoleculeMotion::SetTemperature(double kelvin) {
    if (kelvin == kelvin_) return;
    const double old = kelvin_;
    kelvin_ = kelvin;
    if (!(kelvin > 0.0) || !std::isfinite(kelvin)) {
        for (MovingMolecule& m : molecules_) m.vx = m.vy = 0.0;
    } else if (!(old > 0.0) || !std::isfinite(old)) {
        DrawVelocities();
    } else {
        const double factor = std::sqrt(kelvin / old);
        for (MovingMolecule& m : molecules_) {
            m.vx *= factor;
            m.vy *= factor;
        }
    }
}

void MoleculeMotion::Step(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    const double w = BoxWidth(), d = d_;
    double momentum = 0.0;
    for (MovingMolecule& m : molecules_) {
        m.x += m.vx * seconds;
        m.y += m.vy * seconds;
        const double mass = MolarMass(m.gas);
        momentum += 2.0 * mass * std::abs(m.vx) * Bounce(m.x, m.vx, w);
        momentum += 2.0 * mass * std::abs(m.vy) * Bounce(m.y, m.vy, d);
    }
    const double perimeter = 2.0 * (w + d);
    push_.Add(seconds, perimeter > 0.0 ? momentum / perimeter : 0.0);
    wallMomentum_ += momentum;
    seconds_ += seconds;
}

double MoleculeMotion::Left(std::size_t i) const {
    const MovingMolecule& m = molecules_[i];
    const int w = BoxWidth();
    return kBoxOrigin + (w > 0 ? m.x * std::max(0, w - m.size) / w : 0.0);
}

double MoleculeMotion::Top(std::size_t i) const {
    const MovingMolecule& m = molecules_[i];
    return kBoxOrigin + (d_ > 0 ? m.y * std::max(0, d_ - m.size) / d_ : 0.0);
}

double MoleculeMotion::Push() const { return push_.PerSecond() * PushScale(); }

double MoleculeMotion::AveragePush() const {
    const double perimeter = 2.0 * (BoxWidth() + d_);
    if (!(seconds_ > 0.0) || !(perimeter > 0.0)) return 0.0;
    return wallMomentum_ / perimeter / seconds_ * PushScale();
}

double MoleculeMotion::KineticEnergy() const {
    double energy = 0.0;
    for (const MovingMolecule& m : molecules_) {
        energy += 0.5 * MolarMass(m.gas) * (m.vx * m.vx + m.vy * m.vy);
    }
    return energy;
}

}  // namespace kinetra
