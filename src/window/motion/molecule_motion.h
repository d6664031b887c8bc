// The moving molecules: the box's circles as ideal-gas molecules that fly and bounce off the walls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "wall_push.h"

namespace kinetra {

// The height in pixels of a bar for a push in kPa on the barometer's scale (50 pixels per
// atm), rounded as the barometer's bar is; above 250 the bar stands above its scale.
std::int64_t PushBarHeight(double kPa);

// A circle of the still picture: its gas (1 or 2), its size and its top-left corner, in
// designed pixels of the window.
struct PlacedCircle {
    int gas;
    int size;
    int left, top;
    friend bool operator==(const PlacedCircle&, const PlacedCircle&) = default;
};

struct MovingMolecule {
    int gas;
    int size;       // the drawn circle's diameter, pixels
    double x, y;    // the molecule's place, pixels from the box's top-left corner: 0…W, 0…d
    double vx, vy;  // pixels per second
};

// The molecules move as points in the whole box, W × d, so that they feel the box's true area;
// a circle is drawn where its molecule lies, scaled into the room the circle leaves (W − size by
// d − size), so that it touches a wall exactly when its molecule bounces there. The molecules
// pass through each other. Nothing here reads a clock: time comes in through Step.
class MoleculeMotion {
public:
    static constexpr int kBoxOrigin = 20;  // the box's top-left corner in the window

    // Directions and speeds come from a generator of the motion's own, started from seed.
    explicit MoleculeMotion(std::uint32_t seed = 1);

    // Takes the picture's circles in a box of height d (width 2d) at the temperature in
    // kelvin: every molecule starts where its circle is, with a random direction and a speed
    // drawn from the Maxwell–Boltzmann distribution of its gas. The sample is then scaled along
    // each axis so that its kinetic energy is exactly that of the temperature: with a hundred
    // molecules a raw sample's energy is off by a tenth, and the push with it.
    void Start(int boxHeight, const std::vector<PlacedCircle>& circles, double kelvin);
    // Sets the molecules as given, in a box of height d at the temperature in kelvin.
    void Place(int boxHeight, std::vector<MovingMolecule> molecules, double kelvin);
    // A new temperature multiplies every speed by √(T_new / T_old). At or below 0 K the
    // molecules stand still; from there they start afresh with drawn speeds.
    void SetTemperature(double kelvin);

    // Moves every molecule on by the time in seconds, each bounce off a wall reversing the
    // velocity component across it and giving the wall twice that momentum. Non-positive or
    // non-finite times change nothing.
    void Step(double seconds);

    const std::vector<MovingMolecule>& Molecules() const { return molecules_; }
    // Where molecule i's circle is drawn: its top-left corner in designed window pixels.
    double Left(std::size_t i) const;
    double Top(std::size_t i) const;
    int BoxHeight() const { return d_; }
    int BoxWidth() const { return 2 * d_; }
    double Temperature() const { return kelvin_; }

    // The push on the walls in kPa: momentum given to the walls per second and per pixel of
    // wall length, averaged over the last two seconds, scaled so that a gas at standard
    // conditions pushes 101.325 kPa; 0 before any time has passed.
    double Push() const;
    // The same push averaged over everything since the last Start or Place.
    double AveragePush() const;
    // Momentum given to the walls since the last Start or Place, kg/mol · pixels per second.
    double WallMomentum() const { return wallMomentum_; }
    // Σ m·v²/2 over the molecules, kg/mol · (pixels per second)².
    double KineticEnergy() const;
    // kPa for each kg/mol · pixel per second², per pixel of wall.
    static double PushScale();

private:
    void DrawVelocities();
    // A standard normal number from the motion's own generator.
    double Normal();
    double Uniform();  // in [0, 1)

    std::mt19937 random_;
    std::vector<MovingMolecule> molecules_;
    int d_ = 0;
    double kelvin_ = 0.0;
    WallPush push_;
    double wallMomentum_ = 0.0;  // since the last Start or Place
    double seconds_ = 0.0;       // the same span
};

}  // namespace kinetra
