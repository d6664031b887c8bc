// The molecules' speeds: the two gases' molar masses, the one factor from metres per second to
// pixels per second, and the two-dimensional Maxwell–Boltzmann distribution of speeds.
#pragma once

namespace kinetra {

// Molar masses in kg/mol: gas 1 (the small blue circles) weighs as nitrogen does, gas 2 (the
// large green ones) as carbon dioxide, so the larger circle is the heavier and slower molecule.
inline constexpr double MolarMass1 = 0.028;
inline constexpr double MolarMass2 = 0.044;

// Designed pixels per second for every metre per second of a real molecule: at 273.15 K a gas-1
// molecule of mean speed (357 m/s) crosses the 298-pixel-wide box of 22.4 L in about 2 s.
inline constexpr double PixelsPerMetre = 0.42;

// The molar mass of gas 1 or gas 2 in kg/mol.
double MolarMass(int gas);

// The spread σ = √(R·T / M) of each velocity component on screen, in pixels per second, for
// gas 1 or 2 at the temperature in kelvin; 0 at or below 0 K, where nothing moves.
double SpeedSpread(int gas, double kelvin);

// The mean speed σ·√(π/2) on screen, in pixels per second.
double MeanSpeed(int gas, double kelvin);

// The density of speeds v (pixels per second) in two dimensions for the spread σ:
// v / σ² · exp(−v² / 2σ²), per pixel per second; 0 for σ ≤ 0.
double SpeedDensity(double v, double spread);

// The fraction of molecules slower than v: 1 − exp(−v² / 2σ²); for σ ≤ 0 all stand still.
double SpeedFraction(double v, double spread);

}  // namespace kinetra
