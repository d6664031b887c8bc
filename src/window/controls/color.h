// Colours as the window logic names them; the view maps them to the toolkit's.
#pragma once

#include <cstdint>

namespace kinetra {

struct Color {
    // Rgb is a plain colour; Default is the toolkit's default for the control (the default
    // text colour of a label, for example); FormBackground is the system colour of windows.
    enum class Role : std::uint8_t { Rgb, Default, FormBackground };
    Role role = Role::Default;
    std::uint8_t r = 0, g = 0, b = 0;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Color{Color::Role::Rgb, r, g, b};
}

constexpr Color clDefault{};
constexpr Color clForm{Color::Role::FormBackground};
constexpr Color clRed = Rgb(255, 0, 0);
constexpr Color clSilver = Rgb(192, 192, 192);
constexpr Color clBlue = Rgb(0, 0, 255);
constexpr Color clLime = Rgb(0, 255, 0);
constexpr Color clWhite = Rgb(255, 255, 255);
constexpr Color clBlack = Rgb(0, 0, 0);
constexpr Color clCream = Rgb(255, 251, 240);
constexpr Color clPaleYellow = Rgb(255, 255, 220);  // the About notice, 0xDCFFFF as BGR

}  // namespace kinetra
